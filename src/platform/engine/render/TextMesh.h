#pragma once

#include <string>
#include <utility>

#include "platform/engine/core/Component.h"

namespace engine {

// A text drawn in the scene at its object's placement (labels over map units). Headless it only
// holds the text it would draw. Scene field: "text" ("" when left out).
class TextMesh : public Component {
  ENGINE_COMPONENT(TextMesh)

 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace engine
