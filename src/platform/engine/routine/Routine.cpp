/*
 * Drives a routine body, either a coroutine frame or a stepper, one wait at a time. Step resumes
 * the body and, when it ends or throws, releases it through DestroyBody, which leaves both members
 * empty so that Done() holds. The destructor and move assignment release a body the same way.
 */
#include "platform/engine/routine/Routine.h"

#include <utility>

namespace engine {

Routine::~Routine() {
  DestroyBody();
}

Routine::Routine(Routine&& other) noexcept
    : coroutine_(std::exchange(other.coroutine_, nullptr)), stepper_(std::move(other.stepper_)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    DestroyBody();
    coroutine_ = std::exchange(other.coroutine_, nullptr);
    stepper_ = std::move(other.stepper_);
  }
  return *this;
}

Routine Routine::FromStepper(std::unique_ptr<RoutineStepper> stepper) {
  Routine routine;
  routine.stepper_ = std::move(stepper);
  return routine;
}

void Routine::DestroyBody() {
  // Detach first: the body's destructors may touch this routine's owner.
  if (Handle coroutine = std::exchange(coroutine_, nullptr)) coroutine.destroy();
  // The move empties the member before the stepper's destructor runs at the closing brace.
  auto stepper = std::move(stepper_);
}

StepResult Routine::Step() {
  if (coroutine_) {
    coroutine_.resume();
    promise_type& promise = coroutine_.promise();
    // A coroutine that threw is also done(), so testing done() first would lose the exception. The
    // error lives in the frame and must be moved out before DestroyBody frees it.
    if (promise.error) {
      std::exception_ptr error = std::move(promise.error);
      DestroyBody();
      std::rethrow_exception(error);
    }
    if (coroutine_.done()) {
      DestroyBody();
      return {};
    }
    StepResult result{false, promise.yielded ? std::move(*promise.yielded) : Yield()};
    promise.yielded.reset();
    return result;
  }
  if (stepper_) {
    std::optional<Yield> wait;
    try {
      wait = stepper_->Step();
    } catch (...) {
      DestroyBody();
      throw;
    }
    if (!wait) {
      DestroyBody();
      return {};
    }
    return {false, std::move(*wait)};
  }
  return {};
}

bool Routine::RunToEnd(int maxSteps) {
  for (int step = 0; step < maxSteps && !Done(); ++step) Step();
  return Done();
}

}  // namespace engine
