#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/lua/IWaitable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/RoutineHandle.h"

namespace orvessa {

// The break callback handed to a WaitCallback function, and that function.
using CWaitCoBreak = std::function<void()>;
using WaitCallbackDelegate = std::function<void(CWaitCoBreak)>;

// The shared routine host of engine-side code that must run something later: timers,
// end-of-frame callbacks, polling waits, and routines that must outlive the component that
// asked for them. It sits on its own object "CWaitCo", kept across scene loads and kept out
// of saving and of the unused-asset sweep.
//
// Each operation returns the handle of its routine; a caller cancels by passing it to the
// host's StopRoutine (CWaitCo::Instance()->StopRoutine(handle)), and a stopped routine never
// calls back. Destroying the host stops every routine on it without calling back; the next
// use makes a new host. A callback that throws ends its routine (the error is logged) and
// the other routines go on. An empty callback is refused with a log line and an empty handle.
// Main thread only.
class CWaitCo : public engine::Behaviour {
  ENGINE_COMPONENT(CWaitCo)

 public:
  using Callback = std::function<void()>;

  // The host; a new one when there is none, or when the last one was destroyed or is about
  // to be. Null when no player runs.
  static CWaitCo* Instance();

  // Calls back once after `seconds` of scaled game time (the wait stands still while the time
  // scale is 0). Never inside this call: 0 seconds calls back in the next frame's routines.
  static engine::RoutineHandle TimeCallback(float seconds, Callback callback);

  // Calls back after `waitCount` end-of-frame points: 1 at the end of the current frame
  // (after it is drawn), 2 at the end of the next one; 0 or less calls back at once, before
  // returning.
  static engine::RoutineHandle NextFrameCallback(Callback callback, int waitCount);

  // Calls `function` at once with a break callback; the routine then stays alive, checked
  // once per frame, until the break callback has been called, and ends without calling
  // anything else. Callers wait on the handle for an action of their own.
  static engine::RoutineHandle WaitCallback(WaitCallbackDelegate function);

  // A callback that counts its calls and calls `callback` on the count-th call and every
  // later one (on every call when count is 1 or less).
  static Callback After(int count, Callback callback);

  // Scans the waitables in order each frame; while one of them reports ShouldWait it waits a
  // frame and scans again from the first. When none does it calls back once (at once when
  // nothing waits at the call, an empty list included). A null waitable is refused with a
  // log line and an empty handle.
  static engine::RoutineHandle Wait(std::vector<std::shared_ptr<IWaitable>> waitables,
                                    Callback callback);
  static engine::RoutineHandle Wait(std::shared_ptr<IWaitable> waitable, Callback callback);

 private:
  static inline engine::Ref<CWaitCo> instance_;
};

}  // namespace orvessa
