#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine::tween {

// A tween made of tweens played one after another: each appended tween starts where the ones
// before it end, and the sequence lasts as long as all of them together. The sequence steps
// its tweens in its own time (their own time-scale setting no longer counts); completing it
// (naturally or by a kill with completion) completes every tween not yet done, in order,
// before its own completion action; killing it kills them. An empty sequence completes at
// its first step.
//
// Only fresh tweens can be appended (running, never stepped, in no sequence), and only to a
// sequence that has not started and is in no sequence itself; anything else is refused with
// a warning line. The last rule also keeps sequences from holding themselves.
class Sequence : public Tween {
 public:
  Sequence();

  Sequence& Append(const std::shared_ptr<Tween>& tween);

 protected:
  void ApplyAt(double elapsed) override;
  void ApplyEnd() override;
  void OnKilled() override;

 private:
  struct Entry {
    std::shared_ptr<Tween> tween;
    double start;  // seconds into the sequence
  };

  std::vector<Entry> entries_;
};

}  // namespace engine::tween
