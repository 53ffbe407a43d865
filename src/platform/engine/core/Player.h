#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/physics/TriggerContacts.h"
#include "platform/engine/routine/RoutineScheduler.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/FrameClock.h"
#include "platform/engine/time/Time.h"

namespace engine {

class Component;
class Behaviour;

// The moments of one frame, in the order Player::Step runs them. Stand-ins that need a
// moment of their own (scripted input, tweens, drawing hooks) hook in with AddPhaseHook.
enum class FramePhase {
  BeginFrame,  // clocks advance
  Input,       // queued and scripted input for this frame is applied
  FixedStep,   // fixed ticks, then routines waiting for a fixed step
  Start,       // start of every component enabled since the last pass
  Tick,
  Routines,  // async operations finish, then routines waiting for them, frames or seconds
  Invokes,   // delayed calls by name that are due
  Tweens,
  LateTick,
  Destroy,     // deferred destroys
  Render,      // camera callbacks and drawing hooks (headless)
  EndOfFrame,  // routines waiting for the end of the frame
  EndFrame,    // frame counter + 1
};

struct PlayerOptions {
  // The clock behind every time value; the system clock when none is given.
  std::shared_ptr<ClockSource> clock;
  // Every frame advances game time by exactly this many seconds (0: by the real clock).
  double fixedFrameDelta = 0.0;
};

// Runs the process: owns the objects, scenes, routines, asynchronous operations and frame
// timing, and steps one frame at a time. One player exists at a time; it is the current one
// from construction to destruction.
class Player {
 public:
  explicit Player(PlayerOptions options = {});
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  static Player* Current();

  // One frame, every phase in order.
  void Step();
  void StepFrames(int frames);

  // Calls `hook` at `phase` every frame (after the phase's own work); returns an id.
  int AddPhaseHook(FramePhase phase, std::function<void()> hook);
  void RemovePhaseHook(int id);

  // Application notices to components: pause and focus go to active, enabled components;
  // the quit notice goes to every live component once.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void NotifyQuit();
  bool IsPaused() const { return paused_; }

  ObjectStore& Objects() { return objects_; }
  AsyncQueue& Async() { return async_; }
  RoutineScheduler& Routines() { return routines_; }
  FrameClock& Frames() { return frames_; }
  SceneList& Scenes() { return scenes_; }
  // Fingers, mouse and keyboard: fed through it, read through Input.
  InputDriver& Inputs() { return input_; }
  // The trigger contacts, run at each fixed step after the fixed ticks.
  TriggerContacts& Triggers() { return triggers_; }
  const std::shared_ptr<engine::ClockSource>& Clock() const { return clock_; }

  // Bookkeeping called by the component life cycle.
  void ComponentEnabled(Component& component);
  void ComponentDisabled(Component& component);
  void ComponentGone(Component& component);
  void StopComponentWork(Component& component);
  void ScheduleInvoke(Behaviour& behaviour, const std::string& method, float delay, float repeat);
  void CancelInvokes(const Behaviour& behaviour, const std::string* method);
  bool IsInvoking(const Behaviour& behaviour, const std::string& method) const;

  size_t TickingCount() const;

 private:
  struct Invocation {
    Ref<Component> target;
    std::string method;
    double dueTime;
    float repeatRate;
  };
  struct Hook {
    int id;
    FramePhase phase;
    // Shared so that a run can hold the hook while it may remove itself or add others (the list
    // can grow under it) without copying the function every frame.
    std::shared_ptr<const std::function<void()>> run;
  };

  void RunHooks(FramePhase phase);
  void RunStarts();
  template <class Call>
  void ForEachTicking(const Call& call);
  void CompactTicking();
  void RunInvokes();

  std::shared_ptr<engine::ClockSource> clock_;
  FrameClock frames_;
  InputDriver input_;
  ObjectStore objects_;
  TriggerContacts triggers_;
  AsyncQueue async_;
  RoutineScheduler routines_;
  SceneList scenes_;
  Player* previous_ = nullptr;

  std::vector<Component*> ticking_;  // slots cleared on disable, compacted after each pass
  bool tickingDirty_ = false;
  int tickingDepth_ = 0;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Invocation> invocations_;
  // RunInvokes' list of the calls due this frame, kept for its room.
  std::vector<Invocation> dueInvocations_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  bool paused_ = false;
  bool quitNotified_ = false;
};

}  // namespace engine
