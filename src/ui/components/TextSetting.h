#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"

namespace engine::ui {
class Text;
}

namespace orvessa {

// Sizes a text's rectangle to its content between a minimum and a maximum width (interface
// units): a text no wider than the minimum keeps its rectangle; up to the maximum the width
// follows the text; beyond it the width is the maximum and the height the text's wrapped
// height. On its first tick it sizes the Text beside it to that text's own content.
// Scene fields: "textSizeMinWidth" (100), "textSizeMaxWidth" (500).
class TextSetting : public engine::Behaviour {
  ENGINE_COMPONENT(TextSetting)

 public:
  int textSizeMinWidth = 100;
  int textSizeMaxWidth = 500;

  // Sets the content on the text and sizes the text's rectangle as above; nothing for no text.
  void SetTextSize(engine::ui::Text* text, const std::string& content);

 protected:
  void OnTick() override;

 private:
  bool ticked_ = false;
};

}  // namespace orvessa
