#pragma once

#include <exception>
#include <utility>

namespace engine {

// Logs an exception that escaped game code run by the engine (a component callback, a
// message, a delayed call, a phase hook) as an exception line.
void ReportCallbackException(std::exception_ptr failure) noexcept;

// Runs game code for the engine: an exception it throws is logged and goes no further, so one
// failing component never stops the frame for the others.
template <class Call>
void RunGuarded(Call&& call) noexcept {
  try {
    std::forward<Call>(call)();
  } catch (...) {
    ReportCallbackException(std::current_exception());
  }
}

}  // namespace engine
