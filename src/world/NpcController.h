#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "world/NpcContainer.h"

namespace orvessa {

// Animates an NPC template placed by hand (it does not walk): on its first frame, and whenever
// it is enabled again, its container loads the model, and the model plays the animation kind
// _initAnimId facing _initYaw. Disabled, it clears the container's model one frame later
// unless a model request is pending. Main thread only.
class NpcController : public engine::Behaviour {
  ENGINE_COMPONENT(NpcController)

 public:
  // The container to drive; the one on the same object when not set.
  engine::Ref<NpcContainer> container;

  // Gives the container its animation and facing and, when it has no animator yet, loads
  // its model.
  void UpdateState();

  // The start order of the controllers (from 1), and the next number to give.
  int32_t StartId() const { return _startId; }
  static int32_t MaxStartId() { return _maxStartId; }
  // Test hook: the start count from 1 again.
  static void ResetStatics() { _maxStartId = 1; }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnModelLoaded(engine::SceneObject* model);

  static inline int32_t _maxStartId = 1;

  float _initYaw = 180.0f;
  int32_t _initAnimId = 0;
  bool _isStarted = false;
  int32_t _startId = 0;
  bool _requesting = false;
  bool _delayClearing = false;
};

}  // namespace orvessa
