#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A following element that owns its visibility: the object is shown only while the follower
// allows it (`_visableView`) and the scripts want it shown (`_visableState`).
class UIFollowRevisable : public engine::Behaviour {
  ENGINE_COMPONENT(UIFollowRevisable)

 public:
  // Stores the wanted state and sets the object active exactly when both flags are true.
  void SetStateActive(bool active);

  // Whether the follower lets the element show (its place is in view).
  bool _visableView = true;
  // Whether the scripts want the element shown.
  bool _visableState = true;
};

}  // namespace orvessa
