#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/text/FontAsset.h"

namespace engine::text {

// A label of the distance-field text renderer, as data: its font asset (whose fallback list
// serves the characters the font lacks), its text and its colour. Headless nothing is drawn.
// Scene fields: "font" (a reference), "text", "color" (white when left out).
class DistanceFieldText : public Behaviour {
  ENGINE_COMPONENT(DistanceFieldText)

 public:
  FontAsset* GetFont() const { return font_.Get(); }
  void SetFont(FontAsset* font) { font_ = font; }
  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text) { text_ = text; }
  const Color& GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  Ref<FontAsset> font_;
  std::string text_;
  Color color_ = Color::White();
};

}  // namespace engine::text
