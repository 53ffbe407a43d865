/*
 * Plays show actions on a role model and brings it back to its resting state after a quiet
 * interval. ChangeAction picks a sequence and hands it to PlayChain, which drives the role action
 * directly and follows up from its end callback. OnTick watches _lastChangeTime and calls
 * ChangeState, which goes through the toolkit instead. The two paths meet in that time stamp,
 * which decides when the model rests.
 */
#include "battle/CRoleShowPlayer.h"

#include <exception>
#include <memory>
#include <string>

#include "core/helper/Log.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "ui/toolkit/KEGUIToolsAnimators.h"

namespace orvessa {

namespace {

using Action = KERoleAction::Action;

// Marks the end of an action chain.
constexpr int kNone = -1;

}  // namespace

// The row order is the turn order of ChangeAction, and the row number is the index it logs.
const std::array<std::array<int, 1>, CRoleShowPlayer::kSequenceCount>
    CRoleShowPlayer::_actionRandomList = {{{static_cast<int>(Action::attack)},
                                           {static_cast<int>(Action::happy)},
                                           {static_cast<int>(Action::up)},
                                           {static_cast<int>(Action::run)},
                                           {static_cast<int>(Action::victory)}}};

const engine::TypeInfo& CRoleShowPlayer::StaticType() {
  static const engine::TypeInfo type = [] {
    return engine::TypeInfo("CRoleShowPlayer", &engine::Behaviour::StaticType(),
                            [] { return std::make_unique<CRoleShowPlayer>(); });
  }();
  return type;
}

KERoleAction* CRoleShowPlayer::RoleAction() {
  // Searches again whenever the reference is empty; the result can still be null, so callers check
  // it.
  if (!_roleAction.Get()) {
    _roleAction =
        engine::Ref<KERoleAction>(GetSceneObject()->GetComponentInChildren<KERoleAction>());
  }
  return _roleAction.Get();
}

void CRoleShowPlayer::NotifyActionChanged() {
  _lastChangeTime = engine::Time::TimeSeconds();
}

void CRoleShowPlayer::ChangeState(int state) {
  // Without a role action the new state is not stored either.
  if (!RoleAction()) return;
  transActionState = state;
  // The stored state stays as given while another action may play: a state of run is kept as run
  // but shown as idel.
  const int action = state == static_cast<int>(Action::dead)   ? state
                     : state == static_cast<int>(Action::stun) ? state
                                                               : static_cast<int>(Action::idel);
  PlayThroughToolkit(action);
}

void CRoleShowPlayer::PlayerStunAction() {
  PlayThroughToolkit(static_cast<int>(Action::stun));
}

void CRoleShowPlayer::PlayerDeadAction() {
  PlayThroughToolkit(static_cast<int>(Action::dead));
}

void CRoleShowPlayer::ChangeAction(bool random) {
  KERoleAction* role = RoleAction();
  if (!role) return;
  // PlayChain bypasses the toolkit, so the time is stamped here; otherwise the next tick could cut
  // the show short.
  NotifyActionChanged();
  int index = 0;
  if (random) {
    index = engine::Random::Range(0, kSequenceCount);
  } else {
    // A counter of 7 gives 7 % 5 = 2, the up sequence. Random picks leave the counter where it is.
    index = _lastActionIndex % kSequenceCount;
    ++_lastActionIndex;
  }
  Log::Info("Role show idx={0} count={1}", index, kSequenceCount);
  PlayChain(*role, _actionRandomList[static_cast<size_t>(index)][0], index, 0);
}

void CRoleShowPlayer::PlayChain(KERoleAction& role, int action, int sequence, int position) {
  // The follow-up: the sequence's next action, or after its last the action's own follow-up.
  const auto& actions = _actionRandomList[static_cast<size_t>(sequence)];
  // With one action per sequence, position 0 gives 1, which is past the end, so the follow-up
  // comes from GetNextAction.
  const auto following = static_cast<size_t>(position) + 1;
  const int next =
      following < actions.size() ? actions[following] : KERoleAction::GetNextAction(action);
  if (next == kNone) {
    role.SetAction(action);
    return;
  }
  // Captures plain numbers and receives the role as an argument, so the chain does not depend on
  // this component.
  role.SetAction(action, [next, sequence, position](KERoleAction& played, float /*point*/) {
    // A looping state also reaches its end point, but it is meant to go on and has no follow-up.
    if (played.IsCurrentLoop()) return;
    PlayChain(played, next, sequence, position + 1);
  });
}

void CRoleShowPlayer::OnTick() {
  // With a change at 20.0 and an interval of 5, the resting state is played on the first tick
  // after 25.0.
  if (engine::Time::TimeSeconds() > _lastChangeTime + _intervalTime) ChangeState(transActionState);
}

void CRoleShowPlayer::OnDisable() {
  // Makes the next RoleAction call search the children afresh.
  _roleAction = {};
}

void CRoleShowPlayer::PlayThroughToolkit(int action) {
  // The toolkit's complaints go to the scripts' log, which may be missing; a tick must not
  // throw.
  try {
    KEGUIToolsAnimators::PlayAnimator(GetTransform(), action, kNone, lua::LuaFunction(),
                                      lua::Value());
  } catch (const std::exception& error) {
    engine::Debug::LogWarning(std::string("CRoleShowPlayer: ") + error.what());
  }
}

}  // namespace orvessa
