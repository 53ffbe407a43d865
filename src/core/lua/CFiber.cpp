#include "core/lua/CFiber.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/helper/Debuger.h"
#include "core/lua/CFiberBase.h"
#include "core/lua/PersistentHost.h"
#include "platform/lua/Delegates.h"

namespace orvessa {

namespace {

// Round to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4),
// clamped to what an int64 holds.
double RoundHalfToEven(double value) {
  constexpr double kLargest = static_cast<double>(std::numeric_limits<int64_t>::max()) / 2;
  if (!(value < kLargest)) return kLargest;
  const double lower = std::floor(value);
  const double fraction = value - lower;
  if (fraction > 0.5) return lower + 1.0;
  if (fraction < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace

const engine::TypeInfo& CFiber::StaticType() {
  static const engine::TypeInfo type("CFiber", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<CFiber>(); });
  return type;
}

CFiber* CFiber::Instance() {
  if (IsUsableHost(instance_.Get())) return instance_.Get();
  CFiber* created = CreatePersistentHost<CFiber>("CFiber");
  if (created) instance_ = created;
  return created;
}

void CFiber::OnWake() {
  instance_ = this;
}

int CFiber::PlayCoroutine(engine::Routine routine) {
  auto record = std::make_shared<CCoroutineWrapper>();
  record->CoroutineId = ++idCounter_;
  record->CoroutineFunc = std::move(routine);
  const engine::Ref<CFiber> self(this);
  StepRoutine(record);
  if (self && !record->dropped) admission_.push_back(record);
  return record->CoroutineId;
}

int CFiber::PlayCoroutine(const lua::LuaFunction& function) {
  return PlayCoroutine(lua::ToRoutine(function));
}

bool CFiber::KillCoroutine(int id) {
  Record record;
  if (auto found = routines_.find(id); found != routines_.end()) {
    record = found->second;
  } else {
    // A routine played since the last pass is not in the table yet, but it is running.
    for (const Record& waiting : admission_) {
      if (waiting->CoroutineId == id) record = waiting;
    }
  }
  if (!record) {
    throw std::out_of_range("CFiber.KillCoroutine: no routine has the id " + std::to_string(id));
  }
  record->Suspend = true;
  record->dropped = true;
  deletion_.push_back(record);
  return true;
}

bool CFiber::PauseCoroutine(int /*id*/) {
  return true;
}

bool CFiber::ResumeCoroutine(int /*id*/) {
  return true;
}

void CFiber::OnTick() {
  ++tickCount_;
  Debuger::Assert(TimeScale > 0.0f, "CFiber: the time scale must be above 0");
  const int passes = PassesThisTick();
  for (int pass = 0; pass < passes; ++pass) {
    if (!RunPass()) return;
  }
}

int CFiber::PassesThisTick() const {
  if (TimeScale > 1.0f) {
    const double rounded = RoundHalfToEven(TimeScale);
    if (rounded < 1.0) return 0;
    return rounded >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                      : static_cast<int>(rounded);
  }
  if (TimeScale < 1.0f) {
    const double every = RoundHalfToEven(1.0f / TimeScale);
    const int64_t period = every < 1.0 ? 1 : static_cast<int64_t>(every);
    return tickCount_ % period == 0 ? 1 : 0;
  }
  return 1;
}

bool CFiber::RunPass() {
  const engine::Ref<CFiber> self(this);
  while (!admission_.empty()) {
    Record record = std::move(admission_.front());
    admission_.pop_front();
    if (!record->dropped) routines_[record->CoroutineId] = std::move(record);
  }
  // Nothing below adds to or erases from the table: played routines wait in the admission
  // queue and killed ones in the deletion queue.
  for (const auto& [id, entry] : routines_) {
    // Held for the step: the step may destroy this component, and its table with it.
    const Record record = entry;
    if (record->Suspend) continue;
    StepRoutine(record);
    if (!self) return false;
  }
  while (!deletion_.empty()) {
    const Record record = std::move(deletion_.front());
    deletion_.pop_front();
    auto found = routines_.find(record->CoroutineId);
    if (found == routines_.end()) continue;
    // Moved out first: the routine's body is destroyed with the last holder, and its
    // destructors may call back into the scheduler.
    const Record held = std::move(found->second);
    routines_.erase(found);
  }
  return true;
}

void CFiber::StepRoutine(const Record& record) {
  engine::StepResult result;
  try {
    result = record->CoroutineFunc.Step();
  } catch (...) {
    // The routine has ended with its error; it leaves at the end of a later pass.
    record->dropped = true;
    deletion_.push_back(record);
    throw;
  }
  if (result.ended) {
    record->dropped = true;
    deletion_.push_back(record);
    return;
  }
  if (record->dropped) return;  // it killed itself during the step
  if (result.yielded.Kind() == engine::YieldKind::NextFrame) return;
  if (std::shared_ptr<CFiberBase> base = FiberBaseYielded(result.yielded)) {
    WaitOnFiberBase(record, std::move(base));
    return;
  }
  WaitOnEngine(record, std::move(result.yielded));
}

void CFiber::WaitOnEngine(const Record& record, engine::Yield wait) {
  record->Suspend = true;
  StartRoutine(WakeAfter(record, std::move(wait)));
}

void CFiber::WaitOnFiberBase(const Record& record, std::shared_ptr<CFiberBase> base) {
  record->Suspend = true;
  // DoRun first: its first step clears IsFinish, so the watcher never reads a finish left
  // over from an earlier run of the same object.
  PlayCoroutine(base->DoRun());
  PlayCoroutine(WakeWhenFinished(record, std::move(base)));
}

engine::Routine CFiber::WakeAfter(Record record, engine::Yield wait) {
  co_yield std::move(wait);
  if (!record->dropped) record->Suspend = false;
}

engine::Routine CFiber::WakeWhenFinished(Record record, std::shared_ptr<CFiberBase> base) {
  while (!base->IsFinish) co_yield nullptr;
  if (!record->dropped) record->Suspend = false;
}

}  // namespace orvessa
