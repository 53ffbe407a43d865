#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace engine::tween::detail {

void SequenceCore::Release(std::vector<std::shared_ptr<TweenCore>>& released) {
  TweenCore::Release(released);
  for (Entry& entry : entries) {
    entry.tween->Release(released);
    released.push_back(std::move(entry.tween));
  }
  entries.clear();
}

void SequenceCore::Reset() {
  TweenCore::Reset();
  entries.clear();
  lastStart = 0.0;
  lastLoop_ = 0;
  ease = Ease::Linear;
}

void SequenceCore::NewPass() {
  for (Entry& entry : entries) {
    entry.done = false;
    entry.tween->NewPass();
  }
}

void SequenceCore::Rewind(int increments) {
  for (size_t i = entries.size(); i-- > 0 && !killed;) {
    const std::shared_ptr<TweenCore> tween = entries[i].tween;
    if (tween->started && tween->IsActive()) tween->Rewind(increments);
  }
}

void SequenceCore::Apply(float eased, int loopIndex, int increments, bool backwards) {
  if (loopIndex != lastLoop_) {
    const int extra = increments - (loopType == LoopType::Incremental ? loopIndex : 0);
    const int previous = lastLoop_;
    lastLoop_ = loopIndex;
    // The step left a loop: it ends first, with its last values and completions (not when
    // a kill with completion jumps to the end).
    if (previous < loopIndex && !completed) {
      const bool previousBackwards = loopType == LoopType::Yoyo && previous % 2 == 1;
      const int previousIncrements = (loopType == LoopType::Incremental ? previous : 0) + extra;
      Pass(previousBackwards ? 0.0 : duration, previousIncrements, previousBackwards);
    }
    NewPass();
    if (loopType != LoopType::Yoyo) Rewind(increments);
  }
  Pass(static_cast<double>(eased) * duration, increments, backwards);
}

// Entries are walked by index and each tween is held while it runs: a tween's actions may
// kill this sequence or make new tweens.
void SequenceCore::Pass(double at, int increments, bool backwards) {
  if (backwards) {
    for (size_t i = entries.size(); i-- > 0 && !killed;) {
      const Entry entry = entries[i];
      if (!entry.tween->started || !entry.tween->IsActive()) continue;
      const double local = std::clamp(at - entry.start, 0.0, entry.tween->TotalDuration());
      entry.tween->GotoPosition(local, increments);
    }
    return;
  }
  for (size_t i = 0; i < entries.size() && !killed; ++i) {
    const Entry entry = entries[i];
    if (entry.done || !entry.tween->IsActive()) continue;
    // A tween whose target is gone dies (its kill action runs) and the others go on.
    if (entry.tween->TargetIsGone()) {
      entry.tween->Kill(false);
      continue;
    }
    const double local = at - entry.start;
    if (local < 0.0) continue;
    const double total = entry.tween->TotalDuration();
    if (local + Slack() < total) {
      entry.tween->GotoPosition(local, increments);
      continue;
    }
    entries[i].done = true;
    entry.tween->GotoPosition(total, increments);
    if (TweenCore::Action action = entry.tween->onComplete) action();
  }
}

void SequenceCore::OnFinishing(bool complete) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::shared_ptr<TweenCore> tween = entries[i].tween;
    if (!tween->IsActive()) continue;
    if (complete) {
      // The last application put every tween where the sequence ends; what has not completed
      // in this pass completes now.
      const bool done = entries[i].done;
      entries[i].done = true;
      tween->FinishNested(!done);
    } else {
      tween->Kill(false);
    }
  }
}

}  // namespace engine::tween::detail
