#pragma once

#include "marches/UnitFollowType.h"
#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Marks one authored point of a unit layout with the kind of unit that stands there. Data only,
// for the editor. Scene field: "unitType" (a UnitFollowType number).
class UnitFollowPoint : public engine::Behaviour {
  ENGINE_COMPONENT(UnitFollowPoint)

 public:
  UnitFollowType unitType = UnitFollowType::None;
};

}  // namespace orvessa
