#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/text/FontAsset.h"

namespace engine::text {

// A text of the distance-field text renderer set in the world rather than on a canvas, as
// data: its font asset, its text, its font size and its colour. Headless nothing is drawn.
// Scene fields: "font" (a reference), "text", "fontSize" (36 when left out), "color" (white when
// left out).
class DistanceFieldWorldText : public Behaviour {
  ENGINE_COMPONENT(DistanceFieldWorldText)

 public:
  FontAsset* GetFont() const { return font_.Get(); }
  void SetFont(FontAsset* font) { font_ = font; }
  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text) { text_ = text; }
  float GetFontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  const Color& GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  Ref<FontAsset> font_;
  std::string text_;
  float fontSize_ = 36.0f;
  Color color_ = Color::White();
};

}  // namespace engine::text
