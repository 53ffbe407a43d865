#pragma once

#include <optional>

#include "platform/engine/routine/Yield.h"

namespace engine {

// A routine body that is not a C++ coroutine (a script function, a hand-written state
// machine). Each Step runs the body to its next wait and returns it; nullopt means the body
// has ended. An exception thrown from Step ends the routine like one thrown in a coroutine.
class RoutineStepper {
 public:
  virtual ~RoutineStepper() = default;
  virtual std::optional<Yield> Step() = 0;
};

}  // namespace engine
