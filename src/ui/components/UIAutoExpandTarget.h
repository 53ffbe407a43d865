#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A marker counted by the sizer of its group while active; sizers and targets meet by `groupId`.
class UIAutoExpandTarget : public engine::Behaviour {
  ENGINE_COMPONENT(UIAutoExpandTarget)

 public:
  int32_t groupId = 0;
};

}  // namespace orvessa
