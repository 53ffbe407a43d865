#pragma once

#include <functional>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The action player of a 3D role model. An action is an integer number; playing one sets the
// integer parameter "Action" of the first active animator on the model (its object or below)
// and runs the motion for the model's motion length ("motionLength", seconds of scaled game
// time, 1 when left out). When the motion reaches its end the completion given with the action
// is called once with the role action and the rate 100. A new action replaces the completion
// of one still playing, which is then never called.
// Scene fields: "motionLength", "_enableActionReset" (false when left out).
class KERoleAction : public engine::Behaviour {
  ENGINE_COMPONENT(KERoleAction)

 public:
  // The role action and the rate of the motion reached (100: its end).
  using Completion = std::function<void(KERoleAction& action, int rate)>;

  // Plays the action; `completion` (may be empty) runs when its motion ends.
  void SetAction(int action, Completion completion);

  bool EnableActionReset() const { return _enableActionReset; }
  void SetEnableActionReset(bool enable) { _enableActionReset = enable; }

 protected:
  void OnTick() override;

 private:
  float motionLength_ = 1.0f;
  bool _enableActionReset = false;
  bool playing_ = false;
  float played_ = 0.0f;
  Completion completion_;
};

}  // namespace orvessa
