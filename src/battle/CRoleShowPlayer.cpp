#include "battle/CRoleShowPlayer.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "ui/toolkit/KEGUIToolsAnimators.h"

namespace orvessa {

namespace {

constexpr int kDeadState = 14;
constexpr int kStunState = 6;
constexpr int kIdleAction = 0;

}  // namespace

const engine::TypeInfo& CRoleShowPlayer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CRoleShowPlayer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CRoleShowPlayer>(); });
    info.AddField(engine::MakeField("showActions", &CRoleShowPlayer::showActions_))
        .AddField(engine::MakeField("interval", &CRoleShowPlayer::interval_))
        .AddField(engine::MakeField("deadAction", &CRoleShowPlayer::deadAction_))
        .AddField(engine::MakeField("stunAction", &CRoleShowPlayer::stunAction_));
    return info;
  }();
  return type;
}

void CRoleShowPlayer::NotifyActionChanged() {
  lastChange_ = engine::Time::TimeSeconds();
}

void CRoleShowPlayer::ChangeAction(bool random) {
  const int count = static_cast<int>(showActions_.size());
  if (count == 0) return;
  lastShow_ = random ? engine::Random::Range(0, count) : (lastShow_ + 1) % count;
  Play(showActions_[static_cast<size_t>(lastShow_)], kIdleAction);
}

void CRoleShowPlayer::ChangeState(int state) {
  state_ = state;
  const int action = state == kDeadState   ? deadAction_
                     : state == kStunState ? stunAction_
                                           : kIdleAction;
  Play(action, -1);
}

void CRoleShowPlayer::OnTick() {
  if (engine::Time::TimeSeconds() - lastChange_ < interval_) return;
  ChangeState(state_);
  // Without a role action the toolkit does not get as far as noting the change: note it here,
  // so the state is tried again an interval later rather than every frame.
  NotifyActionChanged();
}

void CRoleShowPlayer::Play(int action, int nextAction) {
  // The toolkit's complaints go to the scripts' log, which may be missing; a tick must not
  // throw.
  try {
    KEGUIToolsAnimators::PlayAnimator(GetTransform(), action, nextAction, lua::LuaFunction(),
                                      lua::Value());
  } catch (const std::exception& error) {
    engine::Debug::LogWarning(std::string("CRoleShowPlayer: ") + error.what());
  }
}

}  // namespace orvessa
