#include "platform/engine/routine/RoutineScheduler.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/routine/SecondsWait.h"

namespace engine {

namespace {

// Without a hook of the host's, a failed routine still leaves a trace: an exception entry in
// the engine log, which also raises the log hooks.
void LogError(const std::exception& error) {
  Debug::LogException("Routine error: " + std::string(error.what()));
}

}  // namespace

struct RoutineScheduler::Entry {
  Id id = 0;
  int32_t owner = 0;
  Id parent = 0;  // the routine this one is nested in; 0 for a started routine
  Routine routine;

  // The current wait, set each time the routine yields.
  YieldKind wait = YieldKind::NextFrame;
  uint64_t queuedPass = 0;  // passSerial_ when the wait was queued
  double deadline = 0.0;
  Id target = 0;  // the routine waited on, for Routine and Wait
  std::shared_ptr<AsyncOperation> operation;
  Yield::Predicate predicate;

  std::vector<Id> waiters;  // routines to resume when this one ends
  // Set while this routine is stepped or its yield processed: it is on the call stack, so
  // erasing it is left to the code that set the flag.
  bool busy = false;
  bool stopped = false;

  bool WaitsOn(Id other) const {
    return (wait == YieldKind::Routine || wait == YieldKind::Wait) && target == other;
  }
};

RoutineScheduler::RoutineScheduler() : errorHook_(LogError) {}

RoutineScheduler::~RoutineScheduler() {
  // Routine bodies may call back while they are destroyed; they find an empty scheduler.
  auto entries = std::move(entries_);
  entries_.clear();
  entries.clear();
}

void RoutineScheduler::SetErrorHook(ErrorHook hook) {
  errorHook_ = hook ? std::move(hook) : ErrorHook(LogError);
}

void RoutineScheduler::SetCurrentTimes(double scaledTime, double realTime) {
  scaledTime_ = scaledTime;
  realTime_ = realTime;
}

RoutineScheduler::Entry* RoutineScheduler::Find(Id id) const {
  auto found = entries_.find(id);
  return found == entries_.end() ? nullptr : found->second.get();
}

RoutineHandle RoutineScheduler::Start(Routine routine, int32_t ownerId) {
  const Id id = ++lastId_;
  if (routine.Done()) return {id};
  auto entry = std::make_unique<Entry>();
  entry->id = id;
  entry->owner = ownerId;
  entry->routine = std::move(routine);
  entries_.emplace(id, std::move(entry));
  Advance(id);
  return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  StopId(handle.id);
}

void RoutineScheduler::StopAll(int32_t ownerId) {
  std::vector<Id> owned;
  for (const auto& [id, entry] : entries_) {
    if (entry->owner == ownerId && !entry->stopped) owned.push_back(id);
  }
  for (Id id : owned) StopId(id);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* entry = Find(handle.id);
  return entry && !entry->stopped;
}

size_t RoutineScheduler::RunningCount(int32_t ownerId) const {
  size_t count = 0;
  for (const auto& [id, entry] : entries_) {
    if (!entry->stopped && entry->parent == 0 && entry->owner == ownerId) ++count;
  }
  return count;
}

size_t RoutineScheduler::Count() const {
  size_t count = 0;
  for (const auto& [id, entry] : entries_) {
    if (!entry->stopped && entry->parent == 0) ++count;
  }
  return count;
}

void RoutineScheduler::ResumeFixedStep() {
  RunPass(Pass::FixedStep);
}

void RoutineScheduler::ResumeFrame(double scaledTime, double realTime) {
  SetCurrentTimes(scaledTime, realTime);
  RunPass(Pass::Frame);
}

void RoutineScheduler::ResumeEndOfFrame() {
  RunPass(Pass::EndOfFrame);
}

bool RoutineScheduler::ResumedIn(YieldKind wait, Pass pass) {
  switch (wait) {
    case YieldKind::FixedStep:
      return pass == Pass::FixedStep;
    case YieldKind::EndOfFrame:
      return pass == Pass::EndOfFrame;
    case YieldKind::Routine:
    case YieldKind::Wait:
      return false;  // resumed when the other routine ends
    default:
      return pass == Pass::Frame;
  }
}

void RoutineScheduler::BeginFrame() {
  frameStartSerial_ = ++passSerial_;
}

void RoutineScheduler::RunPass(Pass pass) {
  const uint64_t serial = ++passSerial_;
  // Frame waits queued after the frame began (during its ticks) belong to the next frame.
  const uint64_t limit = pass == Pass::Frame && frameStartSerial_ != 0 ? frameStartSerial_ : serial;
  auto eligible = [&](const Entry& entry) {
    return !entry.stopped && !entry.busy && entry.queuedPass < limit && ResumedIn(entry.wait, pass);
  };
  // Take the candidates first: routines resumed below may start and stop others. The list
  // borrows the spare buffer, so a warm pass allocates nothing; a pass run from inside this
  // one (a routine driving the loop) finds the spare taken and makes a list of its own.
  std::vector<Id> candidates = std::move(spareCandidates_);
  candidates.clear();
  for (const auto& [id, entry] : entries_) {
    if (eligible(*entry)) candidates.push_back(id);
  }
  for (Id id : candidates) {
    Entry* entry = Find(id);
    if (!entry || !eligible(*entry)) continue;
    if (IsReady(id)) Advance(id);
  }
  spareCandidates_ = std::move(candidates);
}

bool RoutineScheduler::IsReady(Id id) {
  Entry& entry = *Find(id);
  switch (entry.wait) {
    case YieldKind::NextFrame:
    case YieldKind::EndOfFrame:
    case YieldKind::FixedStep:
      return true;
    case YieldKind::Seconds:
      return seconds_wait::IsDue(scaledTime_, entry.deadline);
    case YieldKind::RealSeconds:
      return seconds_wait::IsDue(realTime_, entry.deadline);
    case YieldKind::AsyncOperation:
      return !entry.operation || entry.operation->IsDone();
    default:
      break;
  }
  if (!entry.predicate) return true;
  // The predicate is game code: it may throw or stop routines, this one included.
  const bool resumeWhen = entry.wait == YieldKind::Until;
  bool holds = false;
  std::exception_ptr error;
  entry.busy = true;
  try {
    holds = entry.predicate();
  } catch (...) {
    error = std::current_exception();
  }
  entry.busy = false;
  if (entry.stopped) {
    Erase(id);
    if (error) Report(error);
    return false;
  }
  if (error) {
    Finish(id, error);
    return false;
  }
  return holds == resumeWhen;
}

void RoutineScheduler::Advance(Id id) {
  Entry* entry = Find(id);
  if (!entry || entry->stopped || entry->busy) return;
  entry->busy = true;
  for (;;) {
    StepResult result;
    std::exception_ptr error;
    try {
      result = entry->routine.Step();
    } catch (...) {
      error = std::current_exception();
    }
    if (error || result.ended) {
      entry->busy = false;
      Finish(id, error);
      return;
    }
    if (entry->stopped) break;
    if (!QueueSatisfiedAtOnce(*entry, std::move(result.yielded)) || entry->stopped) break;
  }
  entry->busy = false;
  if (entry->stopped) Erase(id);
}

// Records what the routine waits for. Returns true when there is nothing to wait for (the
// nested or waited-on routine has already ended), so the routine steps again at once.
bool RoutineScheduler::QueueSatisfiedAtOnce(Entry& entry, Yield wait) {
  entry.wait = wait.Kind();
  entry.queuedPass = passSerial_;
  entry.target = 0;
  entry.operation.reset();
  entry.predicate = nullptr;
  switch (entry.wait) {
    case YieldKind::Seconds:
      entry.deadline = scaledTime_ + seconds_wait::WrittenSeconds(wait.Duration());
      break;
    case YieldKind::RealSeconds:
      entry.deadline = realTime_ + seconds_wait::WrittenSeconds(wait.Duration());
      break;
    case YieldKind::AsyncOperation:
      entry.operation = wait.Operation();
      break;
    case YieldKind::Until:
    case YieldKind::While:
      entry.predicate = wait.Condition();
      break;
    case YieldKind::Wait:
      return !WaitFor(entry, wait.WaitedRoutine().id);
    case YieldKind::Routine:
      return !RunNested(entry, wait.TakeRoutine());
    default:
      break;
  }
  return false;
}

// Returns true when `entry` now waits for `target`, false when target is not running.
bool RoutineScheduler::WaitFor(Entry& entry, Id target) {
  Entry* waited = Find(target);
  if (!waited || waited->stopped) return false;
  waited->waiters.push_back(entry.id);
  entry.target = target;
  return true;
}

// Runs the first step of a nested routine. Returns true when it is still running.
bool RoutineScheduler::RunNested(Entry& entry, Routine nested) {
  if (nested.Done()) return false;
  const Id id = ++lastId_;
  auto child = std::make_unique<Entry>();
  child->id = id;
  child->owner = entry.owner;
  child->parent = entry.id;
  child->routine = std::move(nested);
  child->waiters.push_back(entry.id);
  entries_.emplace(id, std::move(child));
  entry.target = id;
  // `entry` is busy, so the child's first step cannot erase it; if the child ends here its
  // end skips the busy parent and the caller steps the parent on.
  Advance(id);
  const Entry* running = Find(id);
  return running && !running->stopped;
}

void RoutineScheduler::Finish(Id id, const std::exception_ptr& error) {
  auto found = entries_.find(id);
  if (found == entries_.end()) return;
  std::unique_ptr<Entry> entry = std::move(found->second);
  entries_.erase(found);
  std::vector<Id> waiters = std::move(entry->waiters);
  const Id parent = entry->parent;
  entry.reset();  // the body's destructors run here, with the scheduler consistent

  if (error) {
    Report(error);
    if (parent != 0) StopId(parent);
  }
  for (Id waiterId : waiters) {
    Entry* waiter = Find(waiterId);
    if (waiter && !waiter->stopped && waiter->WaitsOn(id)) Advance(waiterId);
  }
}

void RoutineScheduler::StopId(Id id) {
  Entry* entry = Find(id);
  if (!entry || entry->stopped) return;
  entry->stopped = true;
  if (entry->wait == YieldKind::Routine) {
    if (Entry* child = Find(entry->target); child && child->parent == id) StopId(child->id);
  }
  // Routines waiting for this one resume in the next frame pass.
  for (Id waiterId : entry->waiters) {
    Entry* waiter = Find(waiterId);
    if (waiter && !waiter->stopped && waiter->WaitsOn(id)) {
      waiter->wait = YieldKind::NextFrame;
      waiter->target = 0;
      waiter->queuedPass = passSerial_;
    }
  }
  entry->waiters.clear();
  if (!entry->busy) Erase(id);
}

void RoutineScheduler::Erase(Id id) {
  auto found = entries_.find(id);
  if (found == entries_.end()) return;
  std::unique_ptr<Entry> entry = std::move(found->second);
  entries_.erase(found);
  entry.reset();  // the body's destructors may start or stop routines
}

void RoutineScheduler::Report(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    errorHook_(exception);
  } catch (...) {
    errorHook_(std::runtime_error("routine threw an exception that is not a std::exception"));
  }
}

}  // namespace engine
