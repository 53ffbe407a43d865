#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Animation.h"

namespace orvessa {

// Plays its animation's default clip forward when the first creature enters its trigger volume
// and backward once the last one has left (or was destroyed or deactivated). Only colliders on
// objects with a creature mover count. When enabled it rewinds to its starting pose; when
// disabled it forgets who was inside. Main thread only.
// Scene field: "_animation" (none: the animation on its own object, taken when it starts).
class ColliderAnimTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(ColliderAnimTrigger)

 public:
  engine::Ref<engine::Animation> _animation;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTick() override;
  void OnTriggerEnter(engine::Component* other) override;
  void OnTriggerExit(engine::Component* other) override;

 private:
  static bool Counts(const engine::Component* other);
  bool Holds(const engine::Component* other) const;
  void PlayForward();
  void PlayBackward();
  void Rewind();

  // The colliders inside that count, in the order they came in.
  std::vector<engine::Ref<engine::Component>> _holds;
};

}  // namespace orvessa
