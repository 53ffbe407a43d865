// Script bindings of the interface toolkit: rect transforms, canvases and their scalers and
// groups, the graphics (image, raw image, text), outlines and the text metric. The controls
// are bound in UiControlTypes_lua.cpp.

#include <array>
#include <lua.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/MathConversions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetric.h"

// The toolkit's own values cross as plain tables:
//   corners   an array of four Vector3, bottom-left, top-left, top-right, bottom-right
//   settings  {fontSize = , lineSpacing = , richText = , extents = Vector2, wrap = ,
//              truncate = }; a missing key keeps its default
//   layout    {lineStarts = {...}, lineWidths = {...}, characterCount = ,
//              characterCountVisible = , visibleLineCount = , width = , height = }
//             (line starts count UTF-16 units from 0, as the engine side does)
namespace lua {

// Corners can be pushed but not read back: there is no reader here, so a script receives them as a
// result and cannot pass them as an argument.
template <>
struct Stack<std::array<engine::Vector3, 4>> {
  static void Push(lua_State* L, const std::array<engine::Vector3, 4>& corners) {
    lua_createtable(L, 4, 0);
    // Lua arrays start at 1, and the increment happens before each store. The first corner,
    // bottom-left, lands at index 1 and the last, bottom-right, at index 4.
    lua_Integer position = 0;
    for (const engine::Vector3& corner : corners) {
      PushVector3(L, corner);
      // The raw store skips metamethods, which a table created just above cannot have, and pops
      // the vector so that the array is on top again for the next corner.
      lua_rawseti(L, -2, ++position);
    }
  }
};

// Settings cross in both directions. Push writes all six keys and TryRead accepts any subset of
// them, so a table taken from the engine can be edited by a script and passed back.
template <>
struct Stack<engine::ui::TextGenerationSettings>
    : detail::ReadThroughTry<engine::ui::TextGenerationSettings> {
  static constexpr const char* kExpected = "text generation settings";
  // Tests the kind of value only. What the keys hold is checked in TryRead, so a table passing
  // here can still fail there.
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  static bool TryRead(lua_State* L, int i, engine::ui::TextGenerationSettings& out) {
    // Makes room for the field that Key pushes and one more value. When the stack cannot grow, the
    // read fails in the ordinary way and raises no Lua error.
    if (!Accepts(L, i) || !lua_checkstack(L, 2)) return false;
    // Fixes the table's position, because Key pushes a field on top and a negative index would
    // then count from a different place.
    i = lua_absindex(L, i);
    // This default-constructed value supplies whatever the table leaves out. It also keeps a
    // half-read result away from the caller, whose settings are replaced only after all six keys
    // have passed.
    engine::ui::TextGenerationSettings settings;
    // Each field's own type picks the reader that Key uses, so extents is read as a Vector2 and
    // fontSize as its own number type. The chain ends at the first key that fails. For {fontSize =
    // 20}, one field is set and the other five keep their defaults.
    const bool ok = Key(L, i, "fontSize", settings.fontSize) &&
                    Key(L, i, "lineSpacing", settings.lineSpacing) &&
                    Key(L, i, "richText", settings.richText) &&
                    Key(L, i, "extents", settings.extents) && Key(L, i, "wrap", settings.wrap) &&
                    Key(L, i, "truncate", settings.truncate);
    if (ok) out = settings;
    return ok;
  }
  // Reads the key when the table has it; false when its value is of the wrong kind.
  template <class T>
  static bool Key(lua_State* L, int table, const char* name, T& out) {
    // Only nil counts as missing. A key set to false is present, so richText = false overrides the
    // default instead of falling back to it.
    const bool present = lua_getfield(L, table, name) != LUA_TNIL;
    // An absent key is a success that leaves out alone; a present one succeeds only if the reader
    // for T takes it.
    const bool ok = !present || Stack<T>::TryRead(L, -1, out);
    // Runs on success and failure alike, since the lookup pushed something in either case. Without
    // it, each key would leave a value behind on the stack.
    lua_pop(L, 1);
    return ok;
  }
  static void Push(lua_State* L, const engine::ui::TextGenerationSettings& settings) {
    // The six keys match those TryRead looks up, so a key added to one has to be added to the
    // other or it is lost on a round trip. The values are of different kinds, so each is pushed
    // with its own call.
    lua_createtable(L, 0, 6);
    lua_pushinteger(L, settings.fontSize);
    lua_setfield(L, -2, "fontSize");
    lua_pushnumber(L, settings.lineSpacing);
    lua_setfield(L, -2, "lineSpacing");
    lua_pushboolean(L, settings.richText);
    lua_setfield(L, -2, "richText");
    // This pushes a nested value for extents, and the store that follows still finds the settings
    // table at -2.
    Stack<engine::Vector2>::Push(L, settings.extents);
    lua_setfield(L, -2, "extents");
    lua_pushboolean(L, settings.wrap);
    lua_setfield(L, -2, "wrap");
    lua_pushboolean(L, settings.truncate);
    lua_setfield(L, -2, "truncate");
  }
};

// A layout is a result only: it has a Push and no reader, so a script can inspect one but not hand
// one in.
template <>
struct Stack<engine::ui::TextLayout> {
  // Builds an array from the vector and stores it under name in the table that is on top of the
  // stack when the call is made. That table must therefore be on top beforehand, and it is on top
  // again afterwards.
  template <class T>
  static void PushArray(lua_State* L, const std::vector<T>& values, const char* name) {
    // An empty vector still produces a table, so a script can take the length of the field and get
    // 0 instead of meeting nil.
    lua_createtable(L, static_cast<int>(values.size()), 0);
    lua_Integer position = 0;
    for (const T& value : values) {
      Stack<T>::Push(L, value);
      lua_rawseti(L, -2, ++position);
    }
    // The finished array is on top and the caller's table just below it, at -2. The store pops the
    // array.
    lua_setfield(L, -2, name);
  }
  static void Push(lua_State* L, const engine::ui::TextLayout& layout) {
    // Seven keys: two arrays and five plain numbers.
    lua_createtable(L, 0, 7);
    // The array index starts at 1 but the values inside stay counted from 0. Line starts of 0 and
    // 12 arrive as lineStarts[1] = 0 and lineStarts[2] = 12. They are not byte positions in a Lua
    // string: an é is one UTF-16 unit but two bytes in UTF-8.
    PushArray(L, layout.lineStarts, "lineStarts");
    PushArray(L, layout.lineWidths, "lineWidths");
    // Counts are pushed as integers, while width and height below are pushed as floating-point
    // numbers.
    lua_pushinteger(L, layout.characterCount);
    lua_setfield(L, -2, "characterCount");
    lua_pushinteger(L, layout.characterCountVisible);
    lua_setfield(L, -2, "characterCountVisible");
    lua_pushinteger(L, layout.visibleLineCount);
    lua_setfield(L, -2, "visibleLineCount");
    lua_pushnumber(L, layout.width);
    lua_setfield(L, -2, "width");
    lua_pushnumber(L, layout.height);
    lua_setfield(L, -2, "height");
  }
};

}  // namespace lua

namespace orvessa {

using engine::Camera;
using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Canvas;
using engine::ui::CanvasGroup;
using engine::ui::CanvasScaler;
using engine::ui::Graphic;
using engine::ui::Image;
using engine::ui::Outline;
using engine::ui::RawImage;
using engine::ui::RectTransform;
using engine::ui::Shadow;
using engine::ui::Text;
using engine::ui::TextGenerationSettings;
using engine::ui::TextMetric;

namespace {

// Turns the typed pointers into a list of script values, keeping their order. No canvases give an
// empty list. AllCanvases below returns its result through this helper.
std::vector<lua::Value> ToValues(const std::vector<Canvas*>& canvases) {
  std::vector<lua::Value> values;
  values.reserve(canvases.size());
  for (Canvas* canvas : canvases) values.emplace_back(canvas);
  return values;
}

}  // namespace

void RegisterRectTransform(lua::LuaState& state) {
  // The vector properties are returned by value, so changing a component of a result does not move
  // the rectangle; a script changes its copy and assigns the whole vector back. RectSize, Rect and
  // the two corner lists have a getter and no setter, and a script influences them through the
  // other properties.
  lua::ClassBinder<RectTransform>(state, "RectTransform")
      .Property(
          "AnchorMin", [](const RectTransform& r) { return r.GetAnchorMin(); },
          [](RectTransform& r, const Vector2& v) { r.SetAnchorMin(v); })
      .Property(
          "AnchorMax", [](const RectTransform& r) { return r.GetAnchorMax(); },
          [](RectTransform& r, const Vector2& v) { r.SetAnchorMax(v); })
      .Property(
          "Pivot", [](const RectTransform& r) { return r.GetPivot(); },
          [](RectTransform& r, const Vector2& v) { r.SetPivot(v); })
      .Property(
          "SizeDelta", [](const RectTransform& r) { return r.GetSizeDelta(); },
          [](RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); })
      .Property(
          "AnchoredPosition", [](const RectTransform& r) { return r.GetAnchoredPosition(); },
          [](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); })
      .Property(
          "AnchoredPosition3D", [](const RectTransform& r) { return r.GetAnchoredPosition3D(); },
          [](RectTransform& r, const Vector3& v) { r.SetAnchoredPosition3D(v); })
      .Property("RectSize", &RectTransform::GetRectSize)
      .Property("Rect", &RectTransform::GetRect)
      .Property("LocalCorners", &RectTransform::GetLocalCorners)
      .Property("WorldCorners", &RectTransform::GetWorldCorners)
      // Axis 0 (RectTransform.Axis.Horizontal) or 1 (Vertical).
      .Method("SetSizeWithCurrentAnchors",
              [](RectTransform& r, int axis, float size) {
                // The axis arrives as a plain int and only 1 selects Vertical. Every other number,
                // such as 0, 2 or -1, selects Horizontal, so an unexpected value raises no error
                // here.
                r.SetSizeWithCurrentAnchors(
                    axis == 1 ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
                    size);
              })
      // The camera may be nil (an overlay canvas); the point comes back nil when the ray misses
      // the rectangle's plane.
      .Method("ScreenPointToLocalPoint",
              [](const RectTransform& r, const Vector2& screen, Camera* camera) {
                // The result is passed on as it is, which keeps a miss apart from a hit at (0, 0).
                // A script has to test for nil before it uses the point.
                return r.ScreenPointToLocalPoint(screen, camera);
              })
      .Method("ScreenPointToWorldPoint",
              [](const RectTransform& r, const Vector2& screen, Camera* camera) {
                return r.ScreenPointToWorldPoint(screen, camera);
              })
      .Method("ContainsScreenPoint",
              [](const RectTransform& r, const Vector2& screen, Camera* camera) {
                return r.ContainsScreenPoint(screen, camera);
              })
      .Method("GetScreenRect",
              [](const RectTransform& r, Camera* camera) { return r.GetScreenRect(camera); })
      .Static("WorldToScreenPoint", [](Camera* camera, const Vector3& world) {
        // The camera comes first in this static call, whereas the methods that convert a screen
        // point take it last.
        return RectTransform::WorldToScreenPoint(camera, world);
      });
  // SetSizeWithCurrentAnchors above compares its argument with the literal 1, so it relies on
  // Vertical keeping that value in the engine's enum.
  lua::BindEnum<RectTransform::Axis>(state, "RectTransform.Axis",
                                     {{"Horizontal", RectTransform::Axis::Horizontal},
                                      {"Vertical", RectTransform::Axis::Vertical}});
}

void RegisterCanvas(lua::LuaState& state) {
  using engine::ui::RenderMode;
  // WorldCamera can be written, while EventCamera, RootCanvas, IsRootCanvas and PixelRect have a
  // getter only. The camera setter takes a pointer, so no test for null is made in the binding.
  lua::ClassBinder<Canvas>(state, "Canvas")
      .Property(
          "RenderMode", [](const Canvas& c) { return c.GetRenderMode(); },
          [](Canvas& c, RenderMode mode) { c.SetRenderMode(mode); })
      .Property(
          "WorldCamera", [](const Canvas& c) { return c.GetWorldCamera(); },
          [](Canvas& c, Camera* camera) { c.SetWorldCamera(camera); })
      .Property("PlaneDistance", &Canvas::GetPlaneDistance, &Canvas::SetPlaneDistance)
      .Property("SortingOrder", &Canvas::GetSortingOrder, &Canvas::SetSortingOrder)
      .Property("OverrideSorting", &Canvas::GetOverrideSorting, &Canvas::SetOverrideSorting)
      .Property("ScaleFactor", &Canvas::GetScaleFactor, &Canvas::SetScaleFactor)
      .Property("ReferencePixelsPerUnit", &Canvas::GetReferencePixelsPerUnit,
                &Canvas::SetReferencePixelsPerUnit)
      .Property("IsRootCanvas", &Canvas::IsRootCanvas)
      .Property("RootCanvas", &Canvas::GetRootCanvas)
      .Property("PixelRect", &Canvas::GetPixelRect)
      .Property("EventCamera", &Canvas::GetEventCamera)
      .Method("UpdateLayout", &Canvas::UpdateLayout)
      .Static("ForceUpdateCanvases", [] { Canvas::ForceUpdateCanvases(); })
      .Static("FindCanvasOf",
              [](engine::Component* component) {
                // FindCanvasOf needs a reference, so a nil component is answered here with a null
                // canvas before anything is dereferenced.
                return component ? Canvas::FindCanvasOf(*component) : nullptr;
              })
      .Static("AllCanvases", [] { return ToValues(Canvas::AllCanvases()); });
  // The names stand for the engine's own enumerators, so a script that uses them does not depend
  // on their numbers.
  lua::BindEnum<RenderMode>(state, "Canvas.RenderMode",
                            {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                             {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                             {"WorldSpace", RenderMode::WorldSpace}});
}

void RegisterCanvasScaler(lua::LuaState& state) {
  using engine::ui::ScaleMode;
  using engine::ui::ScreenMatchMode;
  // ReferenceResolution is a vector returned by value and has to be assigned whole. ScaleFactor is
  // a property a script can set, while ComputeScaleFactor is a method and has to be called.
  lua::ClassBinder<CanvasScaler>(state, "CanvasScaler")
      .Property("UiScaleMode", &CanvasScaler::GetUiScaleMode, &CanvasScaler::SetUiScaleMode)
      .Property("ScaleFactor", &CanvasScaler::GetScaleFactor, &CanvasScaler::SetScaleFactor)
      .Property(
          "ReferenceResolution", [](const CanvasScaler& s) { return s.GetReferenceResolution(); },
          [](CanvasScaler& s, const Vector2& v) { s.SetReferenceResolution(v); })
      .Property("ScreenMatchMode", &CanvasScaler::GetScreenMatchMode,
                &CanvasScaler::SetScreenMatchMode)
      .Property("MatchWidthOrHeight", &CanvasScaler::GetMatchWidthOrHeight,
                &CanvasScaler::SetMatchWidthOrHeight)
      .Property("ReferencePixelsPerUnit", &CanvasScaler::GetReferencePixelsPerUnit,
                &CanvasScaler::SetReferencePixelsPerUnit)
      .Method("ComputeScaleFactor", &CanvasScaler::ComputeScaleFactor)
      .Method("Handle", &CanvasScaler::Handle);
  // The property is called UiScaleMode but its values are found under CanvasScaler.ScaleMode,
  // without the prefix.
  lua::BindEnum<ScaleMode>(state, "CanvasScaler.ScaleMode",
                           {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                            {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
  // MatchWidthOrHeight names two things: a mode in this table and a separate property on the
  // scaler. Choosing the mode does not assign the property.
  lua::BindEnum<ScreenMatchMode>(state, "CanvasScaler.ScreenMatchMode",
                                 {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                  {"Expand", ScreenMatchMode::Expand},
                                  {"Shrink", ScreenMatchMode::Shrink}});
}

void RegisterCanvasGroup(lua::LuaState& state) {
  using engine::SceneObject;
  // The three static queries take a scene object, not a group. With nil they answer 1, true and
  // true, so an alpha multiplied by the result stays unchanged: 0.5 times 1 is 0.5. The null test
  // is needed because the engine functions take a reference.
  lua::ClassBinder<CanvasGroup>(state, "CanvasGroup")
      .Property("Alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha)
      .Property("Interactable", &CanvasGroup::GetInteractable, &CanvasGroup::SetInteractable)
      .Property("BlocksRaycasts", &CanvasGroup::GetBlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
      .Property("IgnoreParentGroups", &CanvasGroup::GetIgnoreParentGroups,
                &CanvasGroup::SetIgnoreParentGroups)
      // nil gives what no group at all gives.
      .Static("GroupAlphaOf",
              [](SceneObject* o) { return o ? CanvasGroup::GroupAlphaOf(*o) : 1.0f; })
      .Static("InteractableOf",
              [](SceneObject* o) { return o ? CanvasGroup::InteractableOf(*o) : true; })
      .Static("BlocksRaycastsOf",
              [](SceneObject* o) { return o ? CanvasGroup::BlocksRaycastsOf(*o) : true; });
}

void RegisterGraphic(lua::LuaState& state) {
  // FadeAlpha, IsFading, DrawnColor and IsDirty have no setter. A script asks for a fade through
  // CrossFadeAlpha, and the dirty state is reached through the SetDirty family and ClearDirty.
  // Color is returned by value, so changing its alpha means assigning a whole colour.
  lua::ClassBinder<Graphic>(state, "Graphic")
      .Property(
          "Color", [](const Graphic& g) { return g.GetColor(); },
          [](Graphic& g, const Color& c) { g.SetColor(c); })
      .Property(
          "Material", [](const Graphic& g) { return g.GetMaterial(); },
          [](Graphic& g, engine::Material* m) { g.SetMaterial(m); })
      .Property("RaycastTarget", &Graphic::GetRaycastTarget, &Graphic::SetRaycastTarget)
      .Property("FadeAlpha", &Graphic::GetFadeAlpha)
      .Property("IsFading", &Graphic::IsFading)
      .Property("DrawnColor", &Graphic::GetDrawnColor)
      .Property("IsDirty", &Graphic::IsDirty)
      .Property("RectTransform", &Graphic::GetRectTransform)
      .Property("Canvas", &Graphic::GetCanvas)
      .Property("CanBeHit", &Graphic::CanBeHit)
      .Property("ScreenRect", &Graphic::GetScreenRect)
      .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha)
      .Method("SetAllDirty", &Graphic::SetAllDirty)
      .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
      .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
      .Method("ClearDirty", &Graphic::ClearDirty)
      .Method("ContainsScreenPoint", &Graphic::ContainsScreenPoint);
}

void RegisterImage(lua::LuaState& state) {
  using engine::ui::FillMethod;
  using engine::ui::ImageType;
  // Sprite and OverrideSprite can each be written, while ActiveSprite is only read. A script that
  // wants to know which sprite is in effect should ask for ActiveSprite instead of comparing the
  // other two itself. The text properties are returned as copies.
  lua::ClassBinder<Image>(state, "Image")
      .Property(
          "Sprite", [](const Image& i) { return i.GetSprite(); },
          [](Image& i, engine::Sprite* s) { i.SetSprite(s); })
      .Property(
          "OverrideSprite", [](const Image& i) { return i.GetOverrideSprite(); },
          [](Image& i, engine::Sprite* s) { i.SetOverrideSprite(s); })
      .Property("ActiveSprite", &Image::GetActiveSprite)
      .Property("ImageType", &Image::GetImageType, &Image::SetImageType)
      .Property("FillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
      .Property("FillAmount", &Image::GetFillAmount, &Image::SetFillAmount)
      .Property("FillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin)
      .Property("FillClockwise", &Image::GetFillClockwise, &Image::SetFillClockwise)
      .Property("PreserveAspect", &Image::GetPreserveAspect, &Image::SetPreserveAspect)
      .Property("AlphaHitTestMinimumThreshold", &Image::GetAlphaHitTestMinimumThreshold,
                &Image::SetAlphaHitTestMinimumThreshold)
      .Property(
          "SpriteAtlasTag", [](const Image& image) { return image.GetSpriteAtlasTag(); },
          [](Image& image, const std::string& tag) { image.SetSpriteAtlasTag(tag); })
      .Property(
          "SpriteName", [](const Image& image) { return image.GetSpriteName(); },
          [](Image& image, const std::string& name) { image.SetSpriteName(name); })
      .Property("PixelsPerUnit", &Image::GetPixelsPerUnit)
      .Property("PreferredWidth", &Image::GetPreferredWidth)
      .Property("PreferredHeight", &Image::GetPreferredHeight)
      .Method("SetNativeSize", &Image::SetNativeSize);
  // These are the values of the ImageType property, which shares its name with the enum.
  lua::BindEnum<ImageType>(state, "Image.ImageType",
                           {{"Simple", ImageType::Simple},
                            {"Sliced", ImageType::Sliced},
                            {"Tiled", ImageType::Tiled},
                            {"Filled", ImageType::Filled}});
  // A separate enum from ImageType: a script sets Image.ImageType values on one property and
  // Image.FillMethod values on the other.
  lua::BindEnum<FillMethod>(state, "Image.FillMethod",
                            {{"Horizontal", FillMethod::Horizontal},
                             {"Vertical", FillMethod::Vertical},
                             {"Radial90", FillMethod::Radial90},
                             {"Radial180", FillMethod::Radial180},
                             {"Radial360", FillMethod::Radial360}});
}

void RegisterRawImage(lua::LuaState& state) {
  // UvRect is returned by value, so a script that shifts the rectangle has to assign the changed
  // copy back. Texture is passed as a pointer in both directions.
  lua::ClassBinder<RawImage>(state, "RawImage")
      .Property(
          "Texture", [](const RawImage& r) { return r.GetTexture(); },
          [](RawImage& r, engine::Texture* t) { r.SetTexture(t); })
      .Property(
          "UvRect", [](const RawImage& r) { return r.GetUvRect(); },
          [](RawImage& r, const Rect& uv) { r.SetUvRect(uv); })
      .Method("SetNativeSize", &RawImage::SetNativeSize);
}

void RegisterText(lua::LuaState& state) {
  using engine::ui::FontStyle;
  using engine::ui::HorizontalWrapMode;
  using engine::ui::TextAnchor;
  using engine::ui::VerticalWrapMode;
  // Layout builds a fresh table with its two line arrays on each read, so a script that walks the
  // lines should keep it in a local instead of reading the property in the loop. It is a snapshot:
  // a later change of the text does not alter a table already taken.
  lua::ClassBinder<Text>(state, "Text")
      .Property(
          "Text", [](const Text& t) { return t.GetText(); },
          [](Text& t, const std::string& text) { t.SetText(text); })
      .Property(
          "Font", [](const Text& t) { return t.GetFont(); },
          [](Text& t, engine::Font* f) { t.SetFont(f); })
      .Property("FontSize", &Text::GetFontSize, &Text::SetFontSize)
      .Property("FontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
      .Property("LineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing)
      .Property("SupportRichText", &Text::GetSupportRichText, &Text::SetSupportRichText)
      .Property("Alignment", &Text::GetAlignment, &Text::SetAlignment)
      .Property("HorizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
      .Property("VerticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow)
      .Property("ResizeTextForBestFit", &Text::GetResizeTextForBestFit,
                &Text::SetResizeTextForBestFit)
      .Property("ResizeTextMinSize", &Text::GetResizeTextMinSize, &Text::SetResizeTextMinSize)
      .Property("ResizeTextMaxSize", &Text::GetResizeTextMaxSize, &Text::SetResizeTextMaxSize)
      .Property("PreferredWidth", &Text::GetPreferredWidth)
      .Property("PreferredHeight", &Text::GetPreferredHeight)
      .Property("Layout", &Text::GetLayout)
      .Property("FontSizeUsedForBestFit", &Text::GetFontSizeUsedForBestFit)
      .Method("GetGenerationSettings", &Text::GetGenerationSettings);
  // Bold and italic together have a name of their own, so a script picks one of the four values
  // and does not combine two.
  lua::BindEnum<FontStyle>(state, "Text.FontStyle",
                           {{"Normal", FontStyle::Normal},
                            {"Bold", FontStyle::Bold},
                            {"Italic", FontStyle::Italic},
                            {"BoldAndItalic", FontStyle::BoldAndItalic}});
  // Nine positions, named with the vertical part first and the horizontal part second: LowerCenter
  // is the bottom row, middle column.
  lua::BindEnum<TextAnchor>(state, "Text.TextAnchor",
                            {{"UpperLeft", TextAnchor::UpperLeft},
                             {"UpperCenter", TextAnchor::UpperCenter},
                             {"UpperRight", TextAnchor::UpperRight},
                             {"MiddleLeft", TextAnchor::MiddleLeft},
                             {"MiddleCenter", TextAnchor::MiddleCenter},
                             {"MiddleRight", TextAnchor::MiddleRight},
                             {"LowerLeft", TextAnchor::LowerLeft},
                             {"LowerCenter", TextAnchor::LowerCenter},
                             {"LowerRight", TextAnchor::LowerRight}});
  // Both overflow enums have an entry called Overflow. They are different types, so each should be
  // used with its own property: this one with HorizontalOverflow, the next with VerticalOverflow.
  // The generation settings express the same pair of choices as the booleans wrap and truncate.
  lua::BindEnum<HorizontalWrapMode>(
      state, "Text.HorizontalWrapMode",
      {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  lua::BindEnum<VerticalWrapMode>(
      state, "Text.VerticalWrapMode",
      {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
}

void RegisterOutline(lua::LuaState& state) {
  // The colour, offset and alpha rule are the shadow's; an outline's proxy finds them there.
  lua::ClassBinder<Shadow>(state, "Shadow")
      .Property(
          "EffectColor", [](const Shadow& s) { return s.GetEffectColor(); },
          [](Shadow& s, const Color& c) { s.SetEffectColor(c); })
      .Property(
          "EffectDistance", [](const Shadow& s) { return s.GetEffectDistance(); },
          [](Shadow& s, const Vector2& v) { s.SetEffectDistance(v); })
      .Property("UseGraphicAlpha", &Shadow::GetUseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
  // Constructing the binder is enough, because an outline adds no members here.
  lua::ClassBinder<Outline>(state, "Outline");
}

void RegisterTextMetric(lua::LuaState& state) {
  // There is no class behind this binder, so it carries static functions only and a script calls
  // them on the table without an object.
  lua::ClassBinder<>(state, "TextMetric")
      .Static("UnitAdvance", [](int size) { return TextMetric::UnitAdvance(size); })
      .Static("LineHeight",
              [](int size, std::optional<float> spacing) {
                // Leaving out the spacing, or passing nil, means 1, so LineHeight(20) and
                // LineHeight(20, 1) ask for the same thing.
                return TextMetric::LineHeight(size, spacing.value_or(1.0f));
              })
      .Static("CharacterAdvance",
              [](lua_Integer codePoint, int size) {
                // Takes a code point as a number, 65 for A, and not a string. Negative numbers
                // become 0 before the cast, because char32_t is unsigned and -1 would otherwise
                // turn into 4294967295.
                return TextMetric::CharacterAdvance(
                    static_cast<char32_t>(codePoint < 0 ? 0 : codePoint), size);
              })
      .Static("Generate",
              [](const std::string& text, const TextGenerationSettings& settings) {
                // The settings come through the reader above, so a partial table such as {fontSize
                // = 20} is enough and the rest is taken from the defaults. The layout goes back as
                // a table with the seven keys listed there.
                return TextMetric::Generate(text, settings);
              })
      .Static("PreferredWidth",
              [](const std::string& text, const TextGenerationSettings& settings) {
                // Takes the same text and settings as Generate, so one settings table can serve
                // all three calls, and a script that needs just this number avoids receiving the
                // line arrays.
                return TextMetric::PreferredWidth(text, settings);
              })
      .Static("PreferredHeight",
              [](const std::string& text, const TextGenerationSettings& settings) {
                return TextMetric::PreferredHeight(text, settings);
              })
      .Static("CreateSystemFont", [](const std::string& name, int size) {
        return TextMetric::CreateSystemFont(name, size);
      });
}

}  // namespace orvessa
