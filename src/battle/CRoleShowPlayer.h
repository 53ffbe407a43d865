#pragma once

#include <array>

#include "battle/KERoleAction.h"
#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// The hero show-room player: on request plays one of five show sequences on the role action
// below its object (attack, happy, up, run, victory), chaining the follow-up actions, and
// returns the model to its resting state (normal, stunned or dead) once no action has been
// started for `_intervalTime` seconds of game time. Actions go through the toolkit's
// PlayAnimator, which stamps the change time on this component.
class CRoleShowPlayer : public engine::Behaviour {
  ENGINE_COMPONENT(CRoleShowPlayer)

 public:
  static constexpr int kSequenceCount = 5;
  // The show sequences by index; each holds one action.
  static const std::array<std::array<int, 1>, kSequenceCount> _actionRandomList;

  // The last change time becomes now.
  void NotifyActionChanged();
  // Plays a show sequence: a random one, else the next in turn.
  void ChangeAction(bool random);
  // Stores the resting state and plays it: dead and stun as themselves, any other as idel.
  void ChangeState(int state);
  void PlayerStunAction();
  void PlayerDeadAction();

  // The role action below the object, searched among the children while none is held.
  ORVESSA_PROPERTY KERoleAction* RoleAction();
  int TransActionState() const { return transActionState; }
  float LastChangeTime() const { return _lastChangeTime; }
  float IntervalTime() const { return _intervalTime; }

 protected:
  void OnTick() override;
  void OnDisable() override;

 private:
  void PlayThroughToolkit(int action);
  // Plays `action`; at its end (unless its state loops) the follow-up, and so on until -1.
  static void PlayChain(KERoleAction& role, int action, int sequence, int position);

  float _intervalTime = 5.0f;
  float _lastChangeTime = 0.0f;
  engine::Ref<KERoleAction> _roleAction;
  int transActionState = 0;
  int _lastActionIndex = 0;
};

}  // namespace orvessa
