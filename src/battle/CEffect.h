#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// A particle effect that plays for `playDuration` seconds of game time (0: until stopped),
// then stops itself: its particle systems stop and clear, its object goes inactive and
// `onStopEvent` hears of it. It can also glide to a point. Main thread only.
// Scene fields: "prefabName", "playDuration", "playInEnabled".
class CEffect : public engine::Behaviour {
  ENGINE_COMPONENT(CEffect)

 public:
  using StopEvent = std::function<void(CEffect& effect)>;

  // Carried for whoever pools the effect; not read here.
  std::string prefabName;
  StopEvent onStopEvent;
  // Seconds of play, and of a glide.
  float playDuration = 0.0f;
  // Start playing whenever the component is enabled.
  bool playInEnabled = false;
  // Set when the component is destroyed; cleared by ResetAll.
  bool needDeleted = false;

  // Activates the object and starts playing.
  void Play();
  void Stop();
  // Ready for reuse: not deleted, no stop time, no particles.
  void ResetAll();
  // Glides the object to `endPosition` (world) over `playDuration` with the tween ease of that
  // number, in place of any tween running on its transform. An unknown ease is refused with a
  // warning line.
  void TweenMoveTo(const engine::Vector3& endPosition, int32_t ease);

 protected:
  void OnEnable() override;
  void OnTick() override;
  void OnDestroy() override;

 private:
  void BeginPlay();
  // Every particle system under the effect, inactive ones included, in hierarchy order.
  template <class Action>
  void ForEachParticleSystem(Action action) const;

  // Game time at which the effect stops itself; 0 for none.
  float lifeTime = 0.0f;
  engine::Ref<engine::Transform> tr;
};

}  // namespace orvessa
