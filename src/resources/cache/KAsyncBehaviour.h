#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "resources/cache/KBehaviour.h"

namespace orvessa {

// A component that holds calls back until it declares itself ready: calls made before
// CanAsyncCall becomes true wait and then run in the order they came; calls made after run at
// once. Debug builds check that a component becomes ready within 10 s of its first readiness
// change. Main thread only.
class KAsyncBehaviour : public KBehaviour {
  ENGINE_COMPONENT(KAsyncBehaviour)

 public:
  using Callback = std::function<void()>;

  virtual bool CanAsyncCall() const { return _canAsyncCall; }
  // Setting true runs the waiting calls. The first setting of the component's life (either
  // value) starts the readiness check in a debug build.
  virtual void SetCanAsyncCall(bool value);

  // Runs `callback` now when ready, else queues it; nothing for an empty callback.
  void AsyncCall(const Callback& callback);

  // Starts DebuggerForCheckAsyncCall on the engine host.
  void DoCheckAsyncCall();
  // Ends at once when ready; else, after 10 s, logs an error when the component is still not
  // ready.
  engine::Routine DebuggerForCheckAsyncCall();

  // Starts CoAsyncCalls on the engine host; an empty handle when there is no host.
  static engine::RoutineHandle AsyncCalls(
      const std::vector<engine::Ref<KAsyncBehaviour>>& behaviours, const Callback& callback);
  // Waits, a frame at a time, until no listed component that still exists is unready, then
  // calls `callback` once.
  static engine::Routine CoAsyncCalls(std::vector<engine::Ref<KAsyncBehaviour>> behaviours,
                                      Callback callback);

 private:
  static engine::Routine CheckReadiness(engine::Ref<KAsyncBehaviour> self);

  std::unique_ptr<std::vector<Callback>> _callbacks;  // made on first need
  bool _firstTouchCanAsyncCalled = false;
  bool _canAsyncCall = false;
};

}  // namespace orvessa
