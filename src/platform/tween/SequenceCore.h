#pragma once

#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace engine::tween::detail {

// A timeline of tweens, each placed at a start second. Playing forwards, every tween whose
// start has come is set to its own position and, once the timeline passes its end, to its end,
// with its completion action (once per pass). A Restart loop first puts the tweens that ran
// back to their start, last one first; a Yoyo loop going back sets them in reverse order and
// completes none. Completing the sequence completes every tween not done in this pass;
// killing it kills them.
class SequenceCore : public TweenCore {
 public:
  struct Entry {
    std::shared_ptr<TweenCore> tween;
    double start = 0.0;
    bool done = false;  // completed in this pass
  };

  std::vector<Entry> entries;
  // Where the last appended tween starts: where Join places the next one.
  double lastStart = 0.0;

  bool IsSequence() const override { return true; }
  void Release(std::vector<std::shared_ptr<TweenCore>>& released) override;
  void Reset() override;
  void NewPass() override;
  void Rewind(int increments) override;

 protected:
  void Apply(float eased, int loopIndex, int increments, bool backwards) override;
  void OnFinishing(bool complete) override;

 private:
  // One pass over the timeline at `at` seconds.
  void Pass(double at, int increments, bool backwards);

  int lastLoop_ = 0;
};

}  // namespace engine::tween::detail
