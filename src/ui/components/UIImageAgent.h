#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/Image.h"

namespace orvessa {

// Marks an element whose sprites are really shown by another image (`image`, set on the
// template).
class UIImageAgent : public engine::Behaviour {
  ENGINE_COMPONENT(UIImageAgent)

 public:
  engine::Ref<engine::ui::Image> image;
};

}  // namespace orvessa
