#include "core/lua/UIWaitCo.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "core/helper/Log.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"

namespace orvessa {

namespace {

// The engine counts a seconds wait as done when the scaled clock comes this close to its
// end; the owned timer uses the same rule so that it ends on the same frame as a plain
// seconds wait of the shared host.
constexpr double kClockTolerance = 1e-6;

// The seconds as the caller wrote them: 0.3f stands for 0.3 s, not for the float nearest to
// it. Negative and NaN waits count as 0, like the engine's.
double WrittenSeconds(float seconds) {
  if (!(seconds > 0.0f)) return 0.0;
  if (std::isinf(seconds)) return static_cast<double>(seconds);
  char text[32];
  double value = static_cast<double>(seconds);
  auto written = std::to_chars(text, text + sizeof(text), seconds);
  if (written.ec == std::errc()) std::from_chars(text, written.ptr, value);
  return value;
}

double SchedulerScaledTime() {
  engine::Player* player = engine::Player::Current();
  return player ? player->Routines().ScaledTime() : 0.0;
}

bool StillOn(const engine::Ref<engine::Behaviour>& owner) {
  return owner && owner->IsActiveAndEnabled();
}

// One wait, checked once per frame: it ends when the timer is due or as soon as the owner is
// seen off. Destroying or deactivating the owner stops the routine outright.
engine::Routine CallUnlessOwnerOff(engine::Ref<engine::Behaviour> owner, double deadline,
                                   std::function<void()> callback) {
  // Built outside the co_yield: the compiler destroys a co_yield operand's temporaries twice,
  // which would release the captured owner handle once too often.
  engine::Yield dueOrOff = engine::Yield::Until([owner, deadline] {
    return !StillOn(owner) || SchedulerScaledTime() + kClockTolerance >= deadline;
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
  const double deadline = SchedulerScaledTime() + WrittenSeconds(seconds);
  return owner->StartRoutine(
      CallUnlessOwnerOff(engine::Ref<engine::Behaviour>(owner), deadline, std::move(callback)));
}

}  // namespace orvessa
