#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/skeletal/SkeletonGraphic.h"

namespace orvessa {

// Restarts a looping skeletal animation together with particle effects: at start and at every
// later enable, one end-of-frame wait after the next tick, the skeleton's clock goes to 0, its
// clip loops on track 0 from its beginning, and every particle system restarts from time 0.
// With `enableResetParticleTime` each end of a loop sets the particles' time back to 0 again
// (without restarting them), so they stay in step with the animation.
class UIAnimSyncComp : public engine::Behaviour {
  ENGINE_COMPONENT(UIAnimSyncComp)

 public:
  engine::Ref<engine::skeletal::SkeletonGraphic> skeletonGraphic;
  // The animation to loop.
  std::string clipName;
  std::vector<engine::Ref<engine::ParticleSystem>> particleList;
  bool enableResetParticleTime = false;
  // Set at start.
  bool isInit = false;
  // A refresh is to be asked for at the next tick.
  bool needRefresh = false;

  // Loops the clip from its beginning on track 0 (the graphic initialised first when invalid,
  // the earlier completion listener replaced) and restarts every particle system from 0. A
  // missing graphic or clip skips the animation; missing particle systems are skipped.
  void Refresh();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnTick() override;
  void OnDisable() override;

 private:
  // The end of each loop of the clip.
  void OnAnimEnd();
  // Removes the completion listener from the graphic when its skeleton has the clip.
  void DropAnimEnd();

  // The completion listener registered on the skeleton's animation state (0: none), and that
  // state, so a listener is never removed from a state it was not added to.
  int animEnd_ = 0;
  const engine::skeletal::AnimationState* animEndState_ = nullptr;
};

}  // namespace orvessa
