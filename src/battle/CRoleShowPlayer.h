#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "ui/toolkit/KEGUIToolsAnimators.h"

namespace orvessa {

// Plays the show actions and state actions of a hero model through the toolkit's
// KEGUIToolsAnimators::PlayAnimator. Its tick re-applies the current state once `interval` seconds
// of scaled game time have passed since the last action change, so a played show action holds the
// model for that long. Scene fields: "showActions" (the show actions, in turn), "interval"
// (seconds, 5 when left out), "deadAction" and "stunAction" (the actions of states 14 and 6).
class CRoleShowPlayer : public engine::Behaviour {
  ENGINE_COMPONENT(CRoleShowPlayer)

 public:
  // Records the current game time as the last action change.
  void NotifyActionChanged();
  // Plays the next show action, at random when `random`, else the one after the last played;
  // the model returns to the idle action 0 when it ends. Nothing without show actions.
  void ChangeAction(bool random);
  // Makes `state` the current state and plays its action: 14 the dead action, 6 the stun
  // action, any other the idle action 0.
  void ChangeState(int state);

 protected:
  void OnTick() override;

 private:
  void Play(int action, int nextAction);

  std::vector<int> showActions_;
  float interval_ = 5.0f;
  int deadAction_ = 0;
  int stunAction_ = 0;
  int state_ = 0;
  int lastShow_ = -1;
  float lastChange_ = 0.0f;
};

}  // namespace orvessa
