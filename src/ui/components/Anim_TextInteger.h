#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvessa {

// An integer that counts in steps on a text label, on the scaled game clock: a play shows its
// start value, then adds `offset` every `interval` seconds until `duration` seconds have
// passed, when it stops without a further change. A step that comes late (frames do not fall
// on the due times) adds its lateness to the wait before the next one, so the steps drift
// later and later. With the defaults the label counts down by 1 every second for 10 seconds.
class Anim_TextInteger : public engine::Behaviour {
  ENGINE_COMPONENT(Anim_TextInteger)

 public:
  // The label written; none at the start means the one on the component's own object.
  engine::Ref<engine::ui::Text> label;
  // Added at every step.
  int32_t offset = -1;
  // Seconds a play lasts, and seconds between steps.
  float duration = 10.0f;
  float interval = 1.0f;
  // Game-clock times of the play's end and of the next step; 0 when not playing.
  float endTime = 0.0f;
  float updateTime = 0.0f;
  int32_t currentValue = 0;
  bool isPlaying = false;

  // Starts counting from `startValue`, shown at once.
  void PlayAnim(int32_t startValue);
  // Stops where it is.
  void StopAnim();

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  void ShowValue();
};

}  // namespace orvessa
