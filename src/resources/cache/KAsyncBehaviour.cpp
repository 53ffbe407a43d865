/*
 * Holds callbacks back until a component is ready: AsyncCall runs one at once or queues it, and
 * SetCanAsyncCall(true) runs the queue in order. AsyncCalls does the same for a list of
 * components, polling them from a routine on the engine host. In debug builds the first
 * SetCanAsyncCall also starts a check that logs an error when the component is still not ready at
 * the deadline.
 */
#include "resources/cache/KAsyncBehaviour.h"

#include <utility>

#include "core/entry/AppEngine.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Yield.h"

namespace orvessa {
namespace {

// The error text in CheckReadiness spells out 10 seconds, so the two have to change together.
constexpr float kReadinessDeadlineSeconds = 10.0f;

// The engine host that runs the component's helper routines; null (after a log line naming
// `operation`) when there is none.
AppEngine* RoutineHost(const char* operation) {
  AppEngine* host = AppEngine::EngineInstance();
  if (!host) engine::Debug::Log(Format("{0}: no engine host runs, nothing started", operation));
  return host;
}

}  // namespace

const engine::TypeInfo& KAsyncBehaviour::StaticType() {
  static const engine::TypeInfo type("KAsyncBehaviour", &KBehaviour::StaticType(),
                                     [] { return std::make_unique<KAsyncBehaviour>(); });
  return type;
}

void KAsyncBehaviour::SetCanAsyncCall(bool value) {
  _canAsyncCall = value;
  if (value && _callbacks && !_callbacks->empty()) {
    // Taken out first: a waiting call may queue or run further calls, or destroy the
    // component.
    const engine::Ref<KAsyncBehaviour> self(this);
    std::vector<Callback> waiting = std::move(*_callbacks);
    _callbacks->clear();
    for (const Callback& callback : waiting) callback();
    // A callback may have destroyed the component, and the lines below use its members.
    if (!self) return;
  }
  if (engine::Application::IsDebugBuild() && !_firstTouchCanAsyncCalled) {
    // Set before the start, so a component tries this once, even when no host runs.
    _firstTouchCanAsyncCalled = true;
    DoCheckAsyncCall();
  }
}

void KAsyncBehaviour::AsyncCall(const Callback& callback) {
  if (!callback) return;
  if (CanAsyncCall()) {
    callback();
    return;
  }
  if (!_callbacks) _callbacks = std::make_unique<std::vector<Callback>>();
  _callbacks->push_back(callback);
}

void KAsyncBehaviour::DoCheckAsyncCall() {
  if (AppEngine* host = RoutineHost("KAsyncBehaviour.DoCheckAsyncCall")) {
    host->StartRoutine(DebuggerForCheckAsyncCall());
  }
}

engine::Routine KAsyncBehaviour::DebuggerForCheckAsyncCall() {
  // The routine runs on the engine host and may outlive the component: it holds a handle.
  return CheckReadiness(engine::Ref<KAsyncBehaviour>(this));
}

// The handle is passed by value and so lives in the routine across the wait; it is tested again
// afterwards because the component may be gone or ready by then.
engine::Routine KAsyncBehaviour::CheckReadiness(engine::Ref<KAsyncBehaviour> self) {
  if (!self || self->CanAsyncCall()) co_return;
  engine::Yield deadline = engine::Yield::Seconds(kReadinessDeadlineSeconds);
  co_yield std::move(deadline);
  if (!self || self->CanAsyncCall()) co_return;
  const engine::SceneObject* object = self->GetSceneObject();
  engine::Debug::LogError(
      Format("[KAsyncBehaviour]超过10秒，组件还是不能CanAsyncCall!是否程序有错？ {0}",
             object ? object->GetName() : std::string()));
}

engine::RoutineHandle KAsyncBehaviour::AsyncCalls(
    const std::vector<engine::Ref<KAsyncBehaviour>>& behaviours, const Callback& callback) {
  AppEngine* host = RoutineHost("KAsyncBehaviour.AsyncCalls");
  // Without a host the callback never runs, and the caller gets an empty handle.
  if (!host) return {};
  return host->StartRoutine(CoAsyncCalls(behaviours, callback));
}

// The list and the callback are taken by value because the routine outlasts the call that started
// it.
engine::Routine KAsyncBehaviour::CoAsyncCalls(std::vector<engine::Ref<KAsyncBehaviour>> behaviours,
                                              Callback callback) {
  const auto anyUnready = [&behaviours] {
    for (const engine::Ref<KAsyncBehaviour>& behaviour : behaviours) {
      // Empty entries count as ready: with one ready, one empty and one unready component, only
      // the last is waited for. An empty list runs the callback without waiting a frame.
      if (behaviour && !behaviour->CanAsyncCall()) return true;
    }
    return false;
  };
  while (anyUnready()) {
    engine::Yield nextFrame = engine::Yield::NextFrame();
    co_yield std::move(nextFrame);
  }
  if (callback) callback();
}

}  // namespace orvessa
