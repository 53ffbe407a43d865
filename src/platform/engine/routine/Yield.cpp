/*
 * Builds the wait instructions a routine yields and reads their payloads back. Each factory stores
 * its payload in the variant slot numbered by its YieldKind, and the accessors look in the same
 * slot, giving a neutral value when the yield is of another kind. RoutineScheduler picks the
 * accessor by kind, so those fallbacks matter mainly to other callers.
 */
#include "platform/engine/routine/Yield.h"

#include <utility>

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/routine/Routine.h"

namespace engine {

namespace {
// The enumerator's number is the variant index, so reordering YieldKind without reordering the
// alternatives of Data would file payloads under the wrong kind.
template <YieldKind kind>
constexpr size_t Index = static_cast<size_t>(kind);
}  // namespace

const char* YieldKindName(YieldKind kind) {
  switch (kind) {
    case YieldKind::NextFrame:
      return "NextFrame";
    case YieldKind::EndOfFrame:
      return "EndOfFrame";
    case YieldKind::Seconds:
      return "Seconds";
    case YieldKind::RealSeconds:
      return "RealSeconds";
    case YieldKind::FixedStep:
      return "FixedStep";
    case YieldKind::Routine:
      return "Routine";
    case YieldKind::Wait:
      return "Wait";
    case YieldKind::AsyncOperation:
      return "AsyncOperation";
    case YieldKind::Until:
      return "Until";
    case YieldKind::While:
      return "While";
  }
  return "Unknown";
}

Yield::Yield(Data data) : data_(std::move(data)) {}

// Deleting needs the complete Routine type, which Routine.h supplies here; that header itself
// includes Yield.h.
void Yield::NestedRoutineDeleter::operator()(engine::Routine* routine) const noexcept {
  delete routine;
}

Yield Yield::NextFrame() {
  return Yield();
}

Yield Yield::EndOfFrame() {
  return Yield(Data(std::in_place_index<Index<YieldKind::EndOfFrame>>));
}

Yield Yield::Seconds(float scaledSeconds) {
  return Yield(Data(std::in_place_index<Index<YieldKind::Seconds>>, scaledSeconds));
}

Yield Yield::RealSeconds(float seconds) {
  return Yield(Data(std::in_place_index<Index<YieldKind::RealSeconds>>, seconds));
}

Yield Yield::FixedStep() {
  return Yield(Data(std::in_place_index<Index<YieldKind::FixedStep>>));
}

// Moves the body to the heap and leaves the caller's routine empty; nothing runs until someone
// takes and steps it.
Yield Yield::Routine(engine::Routine&& nested) {
  return Yield(Data(std::in_place_index<Index<YieldKind::Routine>>,
                    NestedRoutinePtr(new engine::Routine(std::move(nested)))));
}

Yield Yield::Wait(RoutineHandle handle) {
  return Yield(Data(std::in_place_index<Index<YieldKind::Wait>>, handle));
}

// Despite its name this overload yields the AsyncOperation kind, not Until.
Yield Yield::Until(std::shared_ptr<AsyncOperation> operation) {
  return Yield(Data(std::in_place_index<Index<YieldKind::AsyncOperation>>, std::move(operation)));
}

Yield Yield::Until(Predicate predicate) {
  return Yield(Data(std::in_place_index<Index<YieldKind::Until>>, std::move(predicate)));
}

Yield Yield::While(Predicate predicate) {
  return Yield(Data(std::in_place_index<Index<YieldKind::While>>, std::move(predicate)));
}

// Seconds(0.5f) and RealSeconds(0.5f) both give 0.5, so the caller needs the kind to know which
// clock applies.
float Yield::Duration() const {
  if (auto* seconds = std::get_if<Index<YieldKind::Seconds>>(&data_)) return *seconds;
  if (auto* seconds = std::get_if<Index<YieldKind::RealSeconds>>(&data_)) return *seconds;
  return 0.0f;
}

RoutineHandle Yield::WaitedRoutine() const {
  auto* handle = std::get_if<Index<YieldKind::Wait>>(&data_);
  return handle ? *handle : RoutineHandle{};
}

std::shared_ptr<AsyncOperation> Yield::Operation() const {
  auto* operation = std::get_if<Index<YieldKind::AsyncOperation>>(&data_);
  return operation ? *operation : nullptr;
}

Yield::Predicate Yield::Condition() const {
  if (auto* predicate = std::get_if<Index<YieldKind::Until>>(&data_)) return *predicate;
  if (auto* predicate = std::get_if<Index<YieldKind::While>>(&data_)) return *predicate;
  return {};
}

engine::Routine* Yield::NestedRoutine() {
  auto* nested = std::get_if<Index<YieldKind::Routine>>(&data_);
  return nested ? nested->get() : nullptr;
}

// The yield keeps its kind but its routine is emptied, so a second call returns a routine that is
// already Done().
engine::Routine Yield::TakeRoutine() {
  engine::Routine* nested = NestedRoutine();
  return nested ? std::move(*nested) : engine::Routine();
}

}  // namespace engine
