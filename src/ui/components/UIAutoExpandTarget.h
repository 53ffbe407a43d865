#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// An element whose size counts for the sizer of its group; sizers and targets meet by `groupId`.
class UIAutoExpandTarget : public engine::Behaviour {
  ENGINE_COMPONENT(UIAutoExpandTarget)

 public:
  int32_t groupId = 0;
};

}  // namespace orvessa
