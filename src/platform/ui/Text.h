#pragma once

#include <string>
#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Font.h"

namespace engine::ui {

// An interface text label as data: the text it shows and the font it is drawn with. Headless
// nothing is drawn. Scene fields: "text" (empty when left out), "font" (an asset reference,
// none when left out).
class Text : public Behaviour {
  ENGINE_COMPONENT(Text)

 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // None when no font is set or the font was destroyed.
  const Ref<Font>& GetFont() const { return font_; }
  void SetFont(Ref<Font> font) { font_ = std::move(font); }

 private:
  std::string text_;
  Ref<Font> font_;
};

}  // namespace engine::ui
