#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace orvessa {

// A text label with an icon in front of it; either may be left unset. The toolkit fills both
// from one content string ("<sprite name>\x01<text>").
class UITextWithImage : public engine::Behaviour {
  ENGINE_COMPONENT(UITextWithImage)

 public:
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Text> text;
};

}  // namespace orvessa
