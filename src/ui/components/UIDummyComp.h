#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// Marks the point of a template where related elements attach (`dummy`, set on the template).
class UIDummyComp : public engine::Behaviour {
  ENGINE_COMPONENT(UIDummyComp)

 public:
  engine::Ref<engine::ui::RectTransform> dummy;
};

}  // namespace orvessa
