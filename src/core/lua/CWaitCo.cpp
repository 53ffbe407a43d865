/*
 * Runs delayed and polled callbacks as engine routines on one shared host component. An operation
 * that needs a routine first refuses an empty argument, then builds one of the coroutines below
 * and hands it to StartOnHost, which gets the host from Instance. After starts no routine; it only
 * wraps the callback with a counter. Refusals go through Refuse, which logs and gives an empty
 * handle.
 */
#include "core/lua/CWaitCo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/helper/Log.h"
#include "core/lua/PersistentHost.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"

namespace orvessa {

namespace {

// The coroutines here take their arguments by value: the coroutine frame keeps its own copies,
// while a reference could dangle once the caller has returned and the routine is still waiting.
engine::Routine CallAfterSeconds(float seconds, CWaitCo::Callback callback) {
  co_yield engine::Yield::Seconds(seconds);
  callback();
}

engine::Routine CallAfterFrameEnds(CWaitCo::Callback callback, int waitCount) {
  for (int waited = 0; waited < waitCount; ++waited) co_yield engine::Yield::EndOfFrame();
  callback();
}

engine::Routine WaitForBreak(WaitCallbackDelegate function) {
  // Shared with the break callback, which the function may keep and call after this routine has
  // ended or been stopped.
  auto broken = std::make_shared<bool>(false);
  function([broken] { *broken = true; });
  // The function may have called break before returning; then there is nothing to wait for.
  if (*broken) co_return;
  // Built outside the co_yield: the compiler destroys a co_yield operand's temporaries twice,
  // which would release the captured flag once too often.
  engine::Yield untilBroken = engine::Yield::Until([broken] { return *broken; });
  co_yield std::move(untilBroken);
}

// Stops at the first waitable that waits, so the later ones are not asked in that scan.
bool AnyWaits(const std::vector<std::shared_ptr<IWaitable>>& waitables) {
  return std::any_of(
      waitables.begin(), waitables.end(),
      [](const std::shared_ptr<IWaitable>& waitable) { return waitable->ShouldWait(); });
}

engine::Routine CallWhenNothingWaits(std::vector<std::shared_ptr<IWaitable>> waitables,
                                     CWaitCo::Callback callback) {
  while (AnyWaits(waitables)) co_yield engine::Yield::NextFrame();
  callback();
}

engine::RoutineHandle Refuse(const char* operation, const char* why) {
  Log::Error("CWaitCo.{0}: {1}", std::string(operation), std::string(why));
  return {};
}

// Starts the routine on the host (made on first use); refuses when no player runs.
engine::RoutineHandle StartOnHost(const char* operation, engine::Routine routine) {
  CWaitCo* host = CWaitCo::Instance();
  if (!host) return Refuse(operation, "no player is running");
  return host->StartRoutine(std::move(routine));
}

}  // namespace

const engine::TypeInfo& CWaitCo::StaticType() {
  static const engine::TypeInfo type("CWaitCo", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<CWaitCo>(); });
  return type;
}

CWaitCo* CWaitCo::Instance() {
  if (IsUsableHost(instance_.Get())) return instance_.Get();
  instance_ = CreatePersistentHost<CWaitCo>("CWaitCo");
  if (instance_) instance_->GetSceneObject()->SetHideFlags(engine::HideFlags::NeverSaved);
  return instance_.Get();
}

engine::RoutineHandle CWaitCo::TimeCallback(float seconds, Callback callback) {
  if (!callback) return Refuse("TimeCallback", "the callback is empty");
  return StartOnHost("TimeCallback", CallAfterSeconds(seconds, std::move(callback)));
}

engine::RoutineHandle CWaitCo::NextFrameCallback(Callback callback, int waitCount) {
  if (!callback) return Refuse("NextFrameCallback", "the callback is empty");
  return StartOnHost("NextFrameCallback", CallAfterFrameEnds(std::move(callback), waitCount));
}

engine::RoutineHandle CWaitCo::WaitCallback(WaitCallbackDelegate function) {
  if (!function) return Refuse("WaitCallback", "the function is empty");
  return StartOnHost("WaitCallback", WaitForBreak(std::move(function)));
}

CWaitCo::Callback CWaitCo::After(int count, Callback callback) {
  if (!callback) {
    Refuse("After", "the callback is empty");
    return {};
  }
  // Held by pointer so that copies of the returned callback count together; a plain int would be
  // copied with each one. With count 3, calls 1 and 2 only raise the counter, and call 3 and later
  // ones run the callback.
  auto calls = std::make_shared<int>(0);
  return [count, calls, callback = std::move(callback)] {
    // Counting stops at `count`, so a callback called without end never overflows.
    if (*calls < count) ++*calls;
    if (*calls >= count) callback();
  };
}

engine::RoutineHandle CWaitCo::Wait(std::vector<std::shared_ptr<IWaitable>> waitables,
                                    Callback callback) {
  if (!callback) return Refuse("Wait", "the callback is empty");
  // Checked before the routine starts because AnyWaits dereferences each entry it reaches.
  if (std::find(waitables.begin(), waitables.end(), nullptr) != waitables.end()) {
    return Refuse("Wait", "the list holds a null waitable");
  }
  return StartOnHost("Wait", CallWhenNothingWaits(std::move(waitables), std::move(callback)));
}

engine::RoutineHandle CWaitCo::Wait(std::shared_ptr<IWaitable> waitable, Callback callback) {
  // A null waitable becomes a list with one null entry, which the other overload refuses.
  return Wait(std::vector<std::shared_ptr<IWaitable>>{std::move(waitable)}, std::move(callback));
}

}  // namespace orvessa
