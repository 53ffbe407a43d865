#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

#include "platform/engine/routine/RoutineHandle.h"

namespace engine {

class AsyncOperation;
class Routine;

// What a routine waits for after a step. The order matches the alternatives a Yield holds.
enum class YieldKind : uint8_t {
  NextFrame,       // the next frame pass
  EndOfFrame,      // the end-of-frame pass (after drawing)
  Seconds,         // scaled seconds: stands still while the time scale is 0
  RealSeconds,     // real-time seconds, whatever the time scale
  FixedStep,       // the next fixed-step pass
  Routine,         // a nested routine, run until it ends
  Wait,            // a routine started elsewhere, until it ends
  AsyncOperation,  // an engine operation, until it is done
  Until,           // a predicate, until it holds
  While,           // a predicate, while it holds
};

const char* YieldKindName(YieldKind kind);

// The value a routine yields: one wait instruction. Move-only, because a nested routine
// travels inside it. A default Yield (and a plain `co_yield nullptr`) waits for the next frame.
// Callers that step a routine by hand may ignore it; the scheduler queues the routine by it.
class Yield {
 public:
  using Predicate = std::function<bool()>;

  // A next-frame wait. Making, moving and dropping a wait are inline: routines yield one or
  // more every step.
  Yield() = default;
  ~Yield() = default;
  Yield(Yield&& other) noexcept = default;
  Yield& operator=(Yield&& other) noexcept = default;
  Yield(const Yield&) = delete;
  Yield& operator=(const Yield&) = delete;

  static Yield NextFrame();
  static Yield EndOfFrame();
  static Yield Seconds(float scaledSeconds);
  static Yield RealSeconds(float seconds);
  static Yield FixedStep();
  // Runs `nested` as part of the yielding routine and resumes that routine when it ends.
  static Yield Routine(engine::Routine&& nested);
  // Waits until a routine started on the scheduler ends (or is stopped).
  static Yield Wait(RoutineHandle handle);
  // Waits until the operation is done; no operation counts as done.
  static Yield Until(std::shared_ptr<AsyncOperation> operation);
  // Waits until `predicate` returns true; checked once per frame pass. No predicate holds.
  static Yield Until(Predicate predicate);
  // Waits while `predicate` returns true; checked once per frame pass. No predicate ends it.
  static Yield While(Predicate predicate);

  YieldKind Kind() const { return static_cast<YieldKind>(data_.index()); }

  // The seconds of a Seconds or RealSeconds wait; 0 for other kinds.
  float Duration() const;
  // The routine of a Wait; none for other kinds.
  RoutineHandle WaitedRoutine() const;
  // The operation of an AsyncOperation wait; null for other kinds.
  std::shared_ptr<AsyncOperation> Operation() const;
  // The predicate of an Until or While wait; empty for other kinds.
  Predicate Condition() const;
  // The nested routine of a Routine wait, still owned by this Yield; null for other kinds.
  engine::Routine* NestedRoutine();
  // Moves the nested routine out (an empty routine for other kinds).
  engine::Routine TakeRoutine();

 private:
  // Deletes a nested routine where Routine is complete, so that the members above can be
  // inline here, where it is not.
  struct NestedRoutineDeleter {
    void operator()(engine::Routine* routine) const noexcept;
  };
  using NestedRoutinePtr = std::unique_ptr<engine::Routine, NestedRoutineDeleter>;

  // Alternatives in YieldKind order; the index is the kind (the first, a next-frame wait, is
  // what a default Data holds).
  using Data =
      std::variant<std::monostate, std::monostate, float, float, std::monostate, NestedRoutinePtr,
                   RoutineHandle, std::shared_ptr<AsyncOperation>, Predicate, Predicate>;

  explicit Yield(Data data);

  Data data_;
};

}  // namespace engine
