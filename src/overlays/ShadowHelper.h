#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

// A blob shadow under a moving object: each frame it sits on the ground height below the
// followed node, and it shrinks as the node rises, from its full size on the ground to
// ShadowScaleInHeight of it at minScaleDelta above the ground. It rescales only when the
// node's height changed.
class ShadowHelper : public engine::Behaviour {
  ENGINE_COMPONENT(ShadowHelper)

 public:
  // The size of the shadow, as a part of its ground size, at minScaleDelta above the ground.
  static constexpr float ShadowScaleInHeight = 0.25f;

  // Switches the shrinking with height on or off.
  void SetEnableClampGround(bool enable) { clampGround = enable; }

  // Template settings. The node to follow: the shadow's parent when unset.
  engine::Ref<engine::Transform> followNode;
  // The height above the ground at which the shadow is smallest; at least 1 once started.
  float minScaleDelta = 12.0f;
  // Takes x and z from the followed node; else the shadow keeps its own.
  bool useFollowXZ = true;
  // The ground height the shadow lies on.
  float shadowHeight = 0.0f;

 protected:
  void OnStart() override;
  void OnLateTick() override;

 private:
  engine::Ref<engine::Transform> tr;
  // Template setting, and what EnableClampGround sets.
  bool clampGround = true;
  float lastFollowHeight = -1.0f;
};

}  // namespace orvessa
