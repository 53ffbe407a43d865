#pragma once

#include "formations/UnitFormationDefine.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// Points the editor at the unit layout being authored. Data only. Scene field: "target" (a
// reference to the UnitFormationDefine).
class UnitFormationEditHelper : public engine::Behaviour {
  ENGINE_COMPONENT(UnitFormationEditHelper)

 public:
  engine::Ref<UnitFormationDefine> target;
};

}  // namespace orvessa
