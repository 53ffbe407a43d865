#pragma once

#include "core/Internal.h"
#include "platform/engine/time/Clock.h"

namespace orvessa {

// Elapsed real time, on the engine's monotonic clock (so tests drive it), that can be paused
// and reset.
class ORVESSA_INTERNAL Stopwatch {
 public:
  bool IsRunning() const { return running_; }
  void Start() {
    if (running_) return;
    startedAt_ = Now();
    running_ = true;
  }
  void Reset() {
    running_ = false;
    elapsed_ = 0.0;
  }
  double ElapsedSeconds() const { return elapsed_ + (running_ ? Now() - startedAt_ : 0.0); }

 private:
  static double Now() { return engine::Clock::Source()->MonotonicSeconds(); }

  bool running_ = false;
  double startedAt_ = 0.0;
  double elapsed_ = 0.0;
};

}  // namespace orvessa
