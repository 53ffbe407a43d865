#pragma once

#include <functional>

#include "platform/engine/math/Vector3.h"

namespace orvessa {

// A listener that follows a moving map creature step by step (the world registry's light
// creatures). The creature hands it an action that takes it off the creature's list again.
class IUnitMovingHandler {
 public:
  using RemoveAction = std::function<void()>;

  virtual ~IUnitMovingHandler() = default;

  // Registered on a creature: `removeAction` takes this listener off its list.
  virtual void Init(RemoveAction removeAction) = 0;
  // The creature stepped to `worldPos`.
  virtual void OnAgentMoving(const engine::Vector3& worldPos) = 0;
  // The creature let its listeners go; this one is already off its list.
  virtual void OnRelease() = 0;
};

}  // namespace orvessa
