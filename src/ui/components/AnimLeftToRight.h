#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Routine.h"

namespace orvessa {

// A staggered entry: at each enable the active children of `trans` are listed in order and
// the k-th one's first fade and first move get a delay of `delay` x (k + 1); 0.2 s later
// `trans`'s object is activated.
class AnimLeftToRight : public engine::Behaviour {
  ENGINE_COMPONENT(AnimLeftToRight)

 public:
  // The active children found at the last enable.
  std::vector<engine::Ref<engine::SceneObject>> InArray;
  // Whose direct children enter.
  engine::Ref<engine::Transform> trans;
  // Seconds per step.
  float delay = 0.0f;

 protected:
  void OnEnable() override;

 private:
  engine::Routine ShowLater();
};

}  // namespace orvessa
