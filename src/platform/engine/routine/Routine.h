#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>

#include "platform/engine/routine/RoutineStepper.h"
#include "platform/engine/routine/Yield.h"

namespace engine {

// What one step of a routine did: ended, or stopped at a wait (`yielded`).
struct StepResult {
  bool ended = true;
  Yield yielded;
};

// A resumable routine: the return type of coroutines that yield wait instructions,
//   Routine Blink() { co_yield Yield::Seconds(0.5f); ...; co_return; }
// or a custom RoutineStepper. Move-only; a default Routine is empty and Done().
//
// Step() runs the body to its next yield. The scheduler queues a started routine by what it
// yields; callers that step a routine themselves usually ignore the yields (a Seconds wait
// then just continues on the next Step, a nested routine in the yield is dropped unrun).
//
// An exception thrown inside the body is caught by the coroutine, the routine ends (its frame
// is destroyed, Done() turns true) and Step() rethrows it to whoever stepped it.
// Destroying a routine that has not ended destroys its suspended body, so its locals'
// destructors run then.
class Routine {
 public:
  struct promise_type;

  Routine() = default;
  ~Routine();
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  // A routine driven by `stepper`; an empty routine when it is null.
  static Routine FromStepper(std::unique_ptr<RoutineStepper> stepper);

  // Runs to the next yield. Stepping an ended routine does nothing and reports ended.
  StepResult Step();
  bool Done() const { return !coroutine_ && !stepper_; }

  // Steps until the routine ends, ignoring its yields, at most `maxSteps` times (a routine
  // that yields k times needs k + 1 steps). Returns true when it ended, false when it was
  // still running after maxSteps steps (it stays usable). Exceptions from the body propagate.
  bool RunToEnd(int maxSteps);

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle coroutine) : coroutine_(coroutine) {}
  void DestroyBody();

  Handle coroutine_;
  std::unique_ptr<RoutineStepper> stepper_;
};

struct Routine::promise_type {
  std::optional<Yield> yielded;
  std::exception_ptr error;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  // The body starts on the first Step, so whoever runs the routine decides when.
  std::suspend_always initial_suspend() noexcept { return {}; }
  // Stay suspended at the end so Step can see the end (or the error) before the frame goes.
  std::suspend_always final_suspend() noexcept { return {}; }
  std::suspend_always yield_value(Yield wait) {
    yielded.emplace(std::move(wait));
    return {};
  }
  std::suspend_always yield_value(std::nullptr_t) {
    yielded.emplace();
    return {};
  }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  // Routine frames come from a per-thread store of freed frames of the same size class, so
  // that routines made over and over (a map object's generation, run for hundreds of objects
  // a frame) cost no heap allocation once warm.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size) noexcept;

  // Routines wait only through co_yield; a co_await would suspend without telling anyone
  // what to wait for.
  template <class T>
  void await_transform(T&&) = delete;
};

}  // namespace engine
