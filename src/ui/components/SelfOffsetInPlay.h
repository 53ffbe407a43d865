#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// Moves its object by `posOffset` from the local position it had when first enabled; every
// enable puts it there again, so repeated enables do not add up.
class SelfOffsetInPlay : public engine::Behaviour {
  ENGINE_COMPONENT(SelfOffsetInPlay)

 public:
  // Set once `startPos` is noted.
  bool posInited = false;
  // The local position at the first enable.
  engine::Vector3 startPos;
  engine::Vector3 posOffset;

 protected:
  void OnEnable() override;
};

}  // namespace orvessa
