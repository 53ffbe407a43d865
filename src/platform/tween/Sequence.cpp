#include "platform/tween/Sequence.h"

#include "platform/engine/app/Debug.h"

namespace engine::tween {

Sequence::Sequence() : Tween(0.0f) {}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
  if (!tween || tween.get() == this) {
    Debug::LogWarning("Tween sequence: nothing to append");
    return *this;
  }
  if (!IsActive() || Elapsed() > 0.0 || IsNested()) {
    Debug::LogWarning("Tween sequence: a started, finished or nested sequence cannot be changed");
    return *this;
  }
  if (!tween->IsActive() || tween->Elapsed() > 0.0 || tween->IsNested()) {
    Debug::LogWarning("Tween sequence: only a fresh tween outside any sequence can be appended");
    return *this;
  }
  tween->nested_ = true;
  entries_.push_back({tween, static_cast<double>(Duration())});
  SetDuration(Duration() + tween->Duration());
  return *this;
}

// Entries are walked by index and copied: a tween's actions may append to or kill this
// sequence while it runs.
void Sequence::ApplyAt(double elapsed) {
  for (size_t i = 0; i < entries_.size() && IsActive(); ++i) {
    const Entry entry = entries_[i];
    if (elapsed < entry.start) break;
    entry.tween->Advance(elapsed - entry.start - entry.tween->Elapsed());
  }
}

void Sequence::ApplyEnd() {
  for (size_t i = 0; i < entries_.size(); ++i) {
    const std::shared_ptr<Tween> tween = entries_[i].tween;
    tween->Kill(true);
  }
}

void Sequence::OnKilled() {
  for (size_t i = 0; i < entries_.size(); ++i) {
    const std::shared_ptr<Tween> tween = entries_[i].tween;
    tween->Kill(false);
  }
}

}  // namespace engine::tween
