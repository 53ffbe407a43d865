#pragma once

namespace engine::seconds_wait {

// Clock readings within this of a deadline count as having reached it: frame times summed
// from deltas can land a hair short of the value written in the wait.
constexpr double kClockTolerance = 1e-6;

// The seconds a wait was written with, as a double: Seconds(0.3f) means 0.3, not the float
// nearest to it, so a 0.3 s wait ends on the frame whose clock reads 0.3. Negative and NaN
// waits count as 0, due at the next check; infinite ones never end.
double WrittenSeconds(float seconds);

// Whether a wait that ends at `deadline` is over when the clock reads `clock`.
constexpr bool IsDue(double clock, double deadline) {
  return clock + kClockTolerance >= deadline;
}

}  // namespace engine::seconds_wait
