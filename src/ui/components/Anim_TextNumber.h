#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvessa {

// A number that runs on a text label from what the label shows to a new value, in even steps
// every `deltaTime` seconds of game time, over about `Duration` seconds, shown with
// `DecimalsCount` fixed decimals ("." for decimals whatever the device's language, the same
// culture the label's text is read in). At most one step is taken per frame, so on slow frames
// the run takes longer; it stops at the first step that passes the new value, which is then
// shown exactly. A run towards the number already shown has a step of 0 and never stops.
class Anim_TextNumber : public engine::Behaviour {
  ENGINE_COMPONENT(Anim_TextNumber)

 public:
  engine::Ref<engine::ui::Text> text;
  int32_t DecimalsCount = 0;
  // Seconds a run is meant to take.
  float Duration = 1.0f;
  // A run is going on.
  bool bPlay = false;
  // The number shown, the number run to, and the step.
  double curNumber = 0.0;
  float newNumber = 0.0f;
  float intervalNumber = 0.0f;
  // Seconds of game time between steps (1/45 s), and the time gathered towards the next step.
  float deltaTime = 0.022222223f;
  float curTime = 0.0f;

  // Starts a run from the number the label shows to `number`. A label that shows no number
  // is an error thrown to the caller (FormatError), and no run starts; so does no label, with
  // an error line instead.
  void PlayNumberAnim(float number);

 protected:
  void OnTick() override;
};

}  // namespace orvessa
