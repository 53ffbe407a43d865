#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A layout sizer that grows with the targets of its group; sizers and targets meet by `groupId`.
class UIAutoExpandSizer : public engine::Behaviour {
  ENGINE_COMPONENT(UIAutoExpandSizer)

 public:
  int32_t groupId = 0;
};

}  // namespace orvessa
