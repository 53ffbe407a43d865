#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The editing tools' record on a placed building: its slot, building type and template. Data
// only; nothing reads it at run time.
class BuildData : public engine::Behaviour {
  ENGINE_COMPONENT(BuildData)

 public:
  int32_t index = 0;
  int32_t typeId = 0;
  std::string prefabName;
};

}  // namespace orvessa
