#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"

namespace engine {

// Runs started routines and resumes each by what it yielded. The frame loop calls the three
// resume passes each frame in this order: ResumeFixedStep (once per fixed step),
// ResumeFrame, ResumeEndOfFrame. The scheduler knows owners only as ids, so the component
// that hosts routines calls StopAll(its id) when it is destroyed or deactivated.
//
// Rules:
// - Start runs the first step synchronously; a routine ending there is never queued.
// - A pass resumes only routines queued before the pass began: a routine started, or one
//   that yields again, during a pass waits for the next pass of its kind (a NextFrame wait
//   queued in a frame pass waits for the next frame's pass; an EndOfFrame wait queued during
//   this frame's ticks is resumed at the end of this frame).
// - Seconds waits measure from the scheduler's current times: the last ones given to
//   ResumeFrame or SetCurrentTimes. A routine yielding Seconds(s) in Start or in any pass
//   is due in the first frame pass whose scaled time reaches that time + s (real time for
//   RealSeconds). A scaled time that stands still (time scale 0) freezes Seconds waits.
// - A nested routine (Yield::Routine) runs its first step at once, while the yield is
//   processed; its routine resumes in the pass where the nested one ends (at once when the
//   nested one ended in its first step). Yield::Wait(handle) likewise resumes in the pass
//   where that routine ends, and at once when it is not running. A waited-on routine that
//   is stopped resumes its waiters in the next frame pass.
// - Stopped routines are never resumed again; a routine that stops itself, or is stopped
//   while it is being stepped, is dropped when its current step returns. Stopping a routine
//   stops the nested routine it runs.
// - Routines may start and stop routines while being resumed.
// - An exception from a routine (or from its Until/While predicate) goes to the error hook,
//   that routine is dropped and the others go on. An exception from a nested routine drops
//   the routine that nests it too, as an exception in a call leaves the caller. The hook
//   must not throw.
class RoutineScheduler {
 public:
  using ErrorHook = std::function<void(const std::exception&)>;

  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step and queues the routine by its yield. The handle is fresh even for
  // an empty routine or one that ends in its first step (it then reads as not running).
  RoutineHandle Start(Routine routine, int32_t ownerId);
  void Stop(RoutineHandle handle);
  void StopAll(int32_t ownerId);

  bool IsRunning(RoutineHandle handle) const;
  // Started routines still running; nested routines count as part of their routine.
  size_t RunningCount(int32_t ownerId) const;
  size_t Count() const;

  // The times Seconds waits measure from, for routines started before the frame pass.
  void SetCurrentTimes(double scaledTime, double realTime);
  // Marks the start of a frame. Once called, a frame pass resumes only the waits queued
  // before the frame began, so a routine that yields during a frame's ticks resumes in the
  // next frame. Schedulers driven without it keep the plain pass-by-pass rule.
  void BeginFrame();
  double ScaledTime() const { return scaledTime_; }
  double RealTime() const { return realTime_; }

  void ResumeFixedStep();
  // Sets the current times, then resumes routines waiting for the next frame, for seconds
  // that have passed, for a done operation or for a predicate.
  void ResumeFrame(double scaledTime, double realTime);
  void ResumeEndOfFrame();

  // An empty hook restores the default, which writes "Routine error: <what>" to the engine log
  // as an exception entry.
  void SetErrorHook(ErrorHook hook);

 private:
  struct Entry;
  enum class Pass : uint8_t { FixedStep, Frame, EndOfFrame };
  using Id = uint64_t;

  static bool ResumedIn(YieldKind wait, Pass pass);

  Entry* Find(Id id) const;
  void RunPass(Pass pass);
  bool IsReady(Id id);
  void Advance(Id id);
  bool QueueSatisfiedAtOnce(Entry& entry, Yield wait);
  bool WaitFor(Entry& entry, Id target);
  bool RunNested(Entry& entry, Routine nested);
  void Finish(Id id, const std::exception_ptr& error);
  void StopId(Id id);
  void Erase(Id id);
  void Report(const std::exception_ptr& error);

  std::map<Id, std::unique_ptr<Entry>> entries_;  // ordered by id, that is by start
  // The candidate list of the last pass, kept for its room: RunPass borrows it.
  std::vector<Id> spareCandidates_;
  Id lastId_ = 0;
  uint64_t passSerial_ = 0;
  uint64_t frameStartSerial_ = 0;
  double scaledTime_ = 0.0;
  double realTime_ = 0.0;
  ErrorHook errorHook_;
};

}  // namespace engine
