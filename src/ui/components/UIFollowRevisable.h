#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// On a direct child of a follower: combines the follower's wish (its point is on screen) and the
// scripts' wish (shown or hidden). The child's object is active exactly when both are true, after
// every call of a setter.
class UIFollowRevisable : public engine::Behaviour {
  ENGINE_COMPONENT(UIFollowRevisable)

 public:
  // The follower's wish, then the invariant re-applied.
  void SetViewActive(bool visiable);
  // The scripts' wish, then the invariant re-applied.
  void SetStateActive(bool visiable);
  // Makes the object active exactly when both wishes are true.
  void UpdateActive();

 private:
  bool _visableView = true;
  bool _visableState = true;
};

}  // namespace orvessa
