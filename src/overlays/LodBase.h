#pragma once

#include <vector>

#include "camera/SightManager.h"
#include "platform/engine/core/Ref.h"
#include "resources/cache/SpawnBehaviour.h"

namespace orvessa {

// The base of the zoom-driven components: keeps the member's UpdateLod a listener of the
// zoom-level manager's distance-changed notice while the component lives or is spawned from a
// pool, and lets a component that was switched off while the zoom changed catch up when it is
// switched on again. The listener is held once however the start step and the pool's spawn hook
// interleave. Main thread only.
class LodBase : public SpawnBehaviour {
  ENGINE_COMPONENT(LodBase)

 public:
  // The distance thresholds of the component's zoom steps, nearest first.
  std::vector<float> _lodArray;

  // The reaction to a change of the sight distance; nothing here.
  virtual void UpdateLod() {}

  // Taken from the pool: listens again unless it already does.
  void OnSpawn() override;
  // Back in the pool: stops listening until the next spawn.
  void OnUnSpawn() override;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Listen();
  void StopListening();

  // True while UpdateLod listens, and after a start step that found no zoom-level manager.
  bool _isRegistered = false;
  engine::Ref<SightManager> _listenedTo;
  int _listener = 0;
};

}  // namespace orvessa
