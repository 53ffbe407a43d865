#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Animation.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"

namespace orvessa {

// Plays the object's animation player again and again while enabled: its default clip at
// enable, then after every `inervalTime` seconds of game time and one more frame. With an
// interval of 0 it plays once per enable. Disabling stops the repeat; the next enable starts
// a new one.
class TimeUpAnimPlayer : public engine::Behaviour {
  ENGINE_COMPONENT(TimeUpAnimPlayer)

 public:
  // The animation player whose default clip plays; none plays nothing.
  engine::Ref<engine::Animation> anim;
  // Seconds between plays.
  float inervalTime = 2.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Plays, waits the interval and a frame, and again, until stopped.
  engine::Routine RepeatPlay();
  void PlayOnce();

  // The running repeat; none while stopped.
  engine::RoutineHandle timeCo_;
};

}  // namespace orvessa
