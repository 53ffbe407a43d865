#pragma once

#include <cstdint>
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

  // Whether the distance change being announced crossed a threshold: some threshold t with
  // previous <= t < current (zooming out) or current <= t < previous (zooming in). False
  // without thresholds or zoom-level manager, and outside the notice, where both distances are
  // the same.
  bool IsLodChanged() const;
  // The step the current sight distance is in: the index of the first threshold at or above it
  // (a distance equal to a threshold belongs to the step below it), the number of thresholds
  // beyond the last one; 0 without thresholds or zoom-level manager.
  int32_t GetCurrentLodLevel() const;

  // Taken from the pool: listens again unless it already does.
  void OnSpawn() override;
  // Back in the pool: stops listening until the next spawn.
  void OnUnSpawn() override;

 protected:
  // The one crossing rule of the family: the move from `previous` to `current` passed
  // `threshold` (previous <= threshold < current, or current <= threshold < previous).
  static bool IsCrossed(float threshold, float previous, float current) {
    return (previous <= threshold && threshold < current) ||
           (current <= threshold && threshold < previous);
  }

  void OnStart() override;
  // Catch-up: a component switched on while a zoom-level manager lives runs UpdateLod once, for
  // the changes it missed while off.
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
