#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

// Keeps its object upright in the world, unturned, however its parents turn.
class CRotationLocker : public engine::Behaviour {
  ENGINE_COMPONENT(CRotationLocker)

 protected:
  void OnEnable() override;
  void OnLateTick() override;

 private:
  engine::Ref<engine::Transform> _tr;
};

}  // namespace orvessa
