/*
 * Lays out a sequence's timeline before it starts playing. Append, Join and Insert go through Put,
 * which lets Accept vet both sides, works out the start second and adds an entry to the
 * SequenceCore. The core's duration is the end that Append builds on, and its lastStart is the
 * anchor that Join reads. A refused call changes nothing and still returns the sequence, so chains
 * go on.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/engine/app/Debug.h"

namespace engine::tween {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

// The cast holds because the constructor takes only a SequenceCore.
detail::SequenceCore* Sequence::LiveSequence() const {
  return static_cast<detail::SequenceCore*>(Live());
}

detail::TweenCore* Sequence::Accept(const std::shared_ptr<Tween>& tween) const {
  detail::SequenceCore* self = LiveSequence();
  if (!self) return nullptr;
  // Comparing cores as well as handles catches a second handle to this same sequence.
  if (!tween || tween.get() == this || !tween->Live() || tween->Live() == self) {
    Debug::LogWarning("Tween sequence: nothing to append");
    return nullptr;
  }
  if (!self->IsActive() || self->started || self->delayElapsed > 0.0 || self->nested) {
    Debug::LogWarning("Tween sequence: a started, finished or nested sequence cannot be changed");
    return nullptr;
  }
  detail::TweenCore* core = tween->Live();
  if (!core->IsActive() || core->started || core->delayElapsed > 0.0 || core->nested) {
    Debug::LogWarning("Tween sequence: only a fresh tween outside any sequence can be appended");
    return nullptr;
  }
  if (core->IsEndless()) {
    Debug::LogWarning("Tween sequence: a tween that loops without end cannot be appended");
    return nullptr;
  }
  return core;
}

void Sequence::Put(const std::shared_ptr<Tween>& tween, Place place, double at) {
  detail::TweenCore* core = Accept(tween);
  if (!core) return;
  detail::SequenceCore* self = LiveSequence();
  // The tween's own delay becomes part of its start: appended to a 2 s timeline, a 1 s tween with
  // a 0.5 s delay runs from 2.5 to 3.5.
  double start = core->delay;
  switch (place) {
    case Place::Append:
      start += self->duration;
      self->lastStart = start;
      break;
    case Place::Join:
      start += self->lastStart;
      // lastStart is left alone, so several joins in a row share one anchor.
      break;
    case Place::Insert:
      start += std::max(0.0, at);
      self->lastStart = start;
      break;
  }
  core->Nest();
  self->entries.push_back({tween->Core(), start, false});
  const double end = start + core->TotalDuration();
  // A joined or inserted tween may end before the timeline does, which must not shorten it.
  self->duration = std::max(self->duration, static_cast<float>(end));
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
  Put(tween, Place::Append, 0.0);
  return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
  Put(tween, Place::Join, 0.0);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const std::shared_ptr<Tween>& tween) {
  Put(tween, Place::Insert, atSeconds);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  detail::SequenceCore* self = LiveSequence();
  if (!self) return *this;
  if (!self->IsActive() || self->started || self->delayElapsed > 0.0 || self->nested) {
    Debug::LogWarning("Tween sequence: a started, finished or nested sequence cannot be changed");
    return *this;
  }
  self->duration += std::max(0.0f, seconds);
  return *this;
}

}  // namespace engine::tween
