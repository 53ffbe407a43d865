#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Keeps its object facing the camera. Reset makes it read its own transform and parent afresh
// and forget the rotation it remembered, for an object that was reused.
class SelfBillboardComp : public engine::Behaviour {
  ENGINE_COMPONENT(SelfBillboardComp)

 public:
  void Reset();

  // ---- (helper "boss") ------------------------------------------------------------------
  // ---- end (helper "boss") --------------------------------------------------------------
};

}  // namespace orvessa
