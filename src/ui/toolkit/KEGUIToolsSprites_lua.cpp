/*
 * Registers the sprite calls on the script class binder, so that calls from Lua land on the
 * statics of KEGUIToolsSprites. Functions whose parameters already fit are bound by address; the
 * others go through small lambdas that first turn the script's value into a checked transform, an
 * object pointer or an optional list. Where one name has two lambdas, they are overloads with
 * different parameters. The strings are the names scripts call, so they have to stay as spelled,
 * odd ones included.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Sprite.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Image.h"
#include "ui/toolkit/KEGUIToolsArguments.h"
#include "ui/toolkit/KEGUIToolsSprites.h"
#include "ui/toolkit/UiToolkit.h"

namespace orvessa {

namespace {

using engine::Object;
using toolkit_detail::OptionalTransformArgument;
using toolkit_detail::TransformArgument;

// The window names of a list; none for nil.
std::optional<std::vector<std::string>> NamesOf(const lua::LuaTable& names) {
  // An absent list stays std::nullopt, so that the sprite manager can tell it from a list that was
  // given.
  if (names.IsEmpty()) return std::nullopt;
  return StringsOf(names);
}

}  // namespace

// Typed transform arguments are checked: a wrong kind is Lua's argument error, never a crash;
// nil ends the calls that allow none without effect.
void BindKEGUIToolsSprites(lua::ClassBinder<>& binder) {
  // SetSprite is bound by address because it tests its own arguments: a missing object or name has
  // its own warning there.
  binder.Static("SetSprite", &KEGUIToolsSprites::SetSprite)
      .Static(
          "SetImagesSprite",
          [](Object* trans, const std::string& spriteName) {
            // The overloads differ in the second parameter: a string takes the road by name, an
            // object is assigned directly as a sprite. A nil transform arrives as null, for which
            // ActiveBelow finds no images.
            KEGUIToolsSprites::SetImagesSprite(
                OptionalTransformArgument(trans, 1, "SetImagesSprite"), spriteName);
          },
          [](Object* trans, Object* sprite) {
            KEGUIToolsSprites::SetImagesSprite(
                OptionalTransformArgument(trans, 1, "SetImagesSprite"), sprite);
          })
      // The atlas and the values to convert may be any value: nil (or a destroyed object) is
      // no atlas, any other kind answers nothing, with the warning for an atlas argument.
      .Static(
          "GetSprite", [](const std::string& name) { return KEGUIToolsSprites::GetSprite(name); },
          [](const lua::Value& atlas, const std::string& key) -> engine::Sprite* {
            // Taking a raw lua::Value lets nil and plain values in. Nil becomes a null atlas, so
            // the key is looked up through its tag; a number such as 5 is neither nil nor an
            // object, so it gets the warning below and the answer is null.
            if (atlas.IsNil() || atlas.GetKind() == lua::Value::Kind::Object) {
              return KEGUIToolsSprites::GetSprite(toolkit_detail::ObjectOrNull(atlas), key);
            }
            KEGUITools::LuaWarning(Format(
                "[WARN]SetSprite failed, param1 obj not SpriteAtlas type={0}", atlas.TypeName()));
            return nullptr;
          })
      .Static("ToSprite",
              [](const lua::Value& value) {
                // The raw value becomes a pointer that may be null, and ToSprite answers null for
                // that.
                return KEGUIToolsSprites::ToSprite(toolkit_detail::ObjectOrNull(value));
              })
      .Static("ToSprinte",
              [](const lua::Value& value) {
                return KEGUIToolsSprites::ToSprinte(toolkit_detail::ObjectOrNull(value));
              })
      .Static("GetSpriteAtlasCount", &KEGUIToolsSprites::GetSpriteAtlasCount)
      .Static("LoadSpriteAtlas", &KEGUIToolsSprites::LoadSpriteAtlas)
      .Static("UnloadSpriteSheet", &KEGUIToolsSprites::UnloadSpriteSheet)
      .Static("SetAtlasRefOnDisable",
              [](const lua::LuaTable& names) {
                KEGUIToolsSprites::SetAtlasRefOnDisable(NamesOf(names));
              })
      .Static(
          "SetAtlasRefExclude",
          [](const lua::LuaTable& names) { KEGUIToolsSprites::SetAtlasRefExclude(NamesOf(names)); })
      .Static("SetNativeSize", &KEGUIToolsSprites::SetNativeSize)
      .Static("RejustImageSize", &KEGUIToolsSprites::RejustImageSize)
      .Static("GetImageSpriteName",
              [](Object* trans) {
                return KEGUIToolsSprites::GetImageSpriteName(
                    OptionalTransformArgument(trans, 1, "GetImageSpriteName"));
              })
      .Static("UpdateImageFillAmount",
              [](Object* trans, float endValue, const lua::LuaFunction& callback, float duration,
                 float step, bool setNativeSize) {
                // A nil transform still gets a number back, the duration as passed in, because the
                // C++ side tests the pointer.
                return KEGUIToolsSprites::UpdateImageFillAmount(
                    OptionalTransformArgument(trans, 1, "UpdateImageFillAmount"), endValue,
                    callback, duration, step, setNativeSize);
              })
      .Static("ChangeSprite",
              [](Object* trans, const std::string& path, const std::string& spriteName) {
                // TransformArgument gives a reference, since ChangeSprite uses the transform
                // without a null test; nil has to be turned away here. The 1 is the position of
                // trans in the script's call.
                KEGUIToolsSprites::ChangeSprite(TransformArgument(trans, 1, "ChangeSprite"), path,
                                                spriteName);
              })
      .Static("SetSpriteRenderSprite",
              [](Object* trans, const std::string& spriteName) {
                KEGUIToolsSprites::SetSpriteRenderSprite(
                    TransformArgument(trans, 1, "SetSpriteRenderSprite"), spriteName);
              })
      .Static("SetSpriteRenderColor", &KEGUIToolsSprites::SetSpriteRenderColor)
      .Static("SetSpriteRenderOrder", &KEGUIToolsSprites::SetSpriteRenderOrder)
      .Static("SetColor", &KEGUIToolsSprites::SetColor)
      .Static("SetSpriteMaterail", &KEGUIToolsSprites::SetSpriteMaterail)
      .Static("ChangeUIMaterial", &KEGUIToolsSprites::ChangeUIMaterial)
      .Static("ChangeStyle", &KEGUIToolsSprites::ChangeStyle)
      .Static("SetGray", &KEGUIToolsSprites::SetGray)
      .Static("SetGrayWithChild", &KEGUIToolsSprites::SetGrayWithChild)
      .Static("MakeButtonGray", &KEGUIToolsSprites::MakeButtonGray)
      .Static("RestoreGrayButton", &KEGUIToolsSprites::RestoreGrayButton);
}

}  // namespace orvessa
