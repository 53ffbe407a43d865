#include "core/lua/UIWaitCo.h"

#include <utility>

#include "core/helper/Log.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/SecondsWait.h"
#include "platform/engine/routine/Yield.h"

namespace orvessa {

namespace {

double SchedulerScaledTime() {
  engine::Player* player = engine::Player::Current();
  return player ? player->Routines().ScaledTime() : 0.0;
}

bool StillOn(const engine::Ref<engine::Behaviour>& owner) {
  return owner && owner->IsActiveAndEnabled();
}

// One wait, checked once per frame: it ends when the timer is due or as soon as the owner is
// seen off. Due is the scheduler's own seconds-wait rule, so the timer ends on the same frame
// as a plain seconds wait of the same length. Destroying or deactivating the owner stops the
// routine outright.
engine::Routine CallUnlessOwnerOff(engine::Ref<engine::Behaviour> owner, double deadline,
                                   std::function<void()> callback) {
  // Built outside the co_yield: the compiler destroys a co_yield operand's temporaries twice,
  // which would release the captured owner handle once too often.
  engine::Yield dueOrOff = engine::Yield::Until([owner, deadline] {
    return !StillOn(owner) || engine::seconds_wait::IsDue(SchedulerScaledTime(), deadline);
  });
  co_yield std::move(dueOrOff);
  if (StillOn(owner)) callback();
}

}  // namespace

engine::RoutineHandle UIWaitCo::TimeCallback(engine::Behaviour* owner, float seconds,
                                             std::function<void()> callback) {
  if (!owner || !owner->IsAlive()) {
    Log::Error("UIWaitCo.TimeCallback: there is no owner component");
    return {};
  }
  if (!callback) {
    Log::Error("UIWaitCo.TimeCallback: the callback is empty");
    return {};
  }
  const double deadline = SchedulerScaledTime() + engine::seconds_wait::WrittenSeconds(seconds);
  return owner->StartRoutine(
      CallUnlessOwnerOff(engine::Ref<engine::Behaviour>(owner), deadline, std::move(callback)));
}

}  // namespace orvessa
