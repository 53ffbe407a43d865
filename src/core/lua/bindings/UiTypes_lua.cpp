// Script bindings of the interface toolkit's rect transform, image and slider.

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace orvessa {

using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Slider;

void RegisterRectTransform(lua::LuaState& state) {
  lua::ClassBinder<RectTransform>(state, "RectTransform")
      .Property(
          "AnchorMin", [](const RectTransform& r) { return r.GetAnchorMin(); },
          [](RectTransform& r, const Vector2& v) { r.SetAnchorMin(v); })
      .Property(
          "AnchorMax", [](const RectTransform& r) { return r.GetAnchorMax(); },
          [](RectTransform& r, const Vector2& v) { r.SetAnchorMax(v); })
      .Property(
          "SizeDelta", [](const RectTransform& r) { return r.GetSizeDelta(); },
          [](RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); })
      .Property("RectSize", &RectTransform::GetRectSize)
      // Axis 0 is horizontal, 1 vertical.
      .Method("SetSizeWithCurrentAnchors", [](RectTransform& r, int axis, float size) {
        r.SetSizeWithCurrentAnchors(
            axis == 1 ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, size);
      });
}

void RegisterImage(lua::LuaState& state) {
  lua::ClassBinder<Image>(state, "Image")
      .Property(
          "Color", [](const Image& i) { return i.GetColor(); },
          [](Image& i, const engine::Color& c) { i.SetColor(c); });
}

void RegisterSlider(lua::LuaState& state) {
  lua::ClassBinder<Slider>(state, "Slider")
      .Property(
          "Value", [](const Slider& s) { return s.GetValue(); },
          [](Slider& s, float value) { s.SetValue(value); });
}

}  // namespace orvessa
