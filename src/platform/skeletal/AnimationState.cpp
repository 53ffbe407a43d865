/*
 * Advances track entries and tells listeners when one completes. SetAnimation puts an entry in the
 * slot of its track index, Update moves the clocks and decides on completion from the time before
 * and after the step, and ReportComplete calls the listeners. Both of those loops run over copies,
 * so a listener may change tracks or listeners meanwhile.
 */
#include "platform/skeletal/AnimationState.h"

#include <cmath>

namespace engine::skeletal {

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex,
                                                         const SkeletonAnimation& animation,
                                                         bool loop) {
  if (trackIndex < 0) return nullptr;
  // Indices skipped by the growth hold null: track 3 on an empty state gives four slots, with 0 to
  // 2 empty.
  if (static_cast<size_t>(trackIndex) >= tracks_.size()) {
    tracks_.resize(static_cast<size_t>(trackIndex) + 1);
  }
  auto entry = std::make_shared<TrackEntry>(trackIndex, animation, loop);
  tracks_[static_cast<size_t>(trackIndex)] = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(trackIndex)];
}

bool AnimationState::HasEntries() const {
  for (const std::shared_ptr<TrackEntry>& entry : tracks_) {
    if (entry) return true;
  }
  return false;
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
  tracks_[static_cast<size_t>(trackIndex)].reset();
}

void AnimationState::Update(float delta) {
  // The negated comparison also turns away NaN, which would otherwise stay in the clocks.
  if (!(delta > 0.0f) || !std::isfinite(delta)) return;
  // Listeners may replace or clear entries: walk a copy of the entries the step began with.
  const std::vector<std::shared_ptr<TrackEntry>> entries = tracks_;
  for (const std::shared_ptr<TrackEntry>& entry : entries) {
    if (!entry) continue;
    const float before = entry->trackTime_;
    entry->trackTime_ += delta;
    const float length = entry->animationEnd_ - entry->animationStart_;
    bool complete = false;
    if (length <= 0.0f) {
      complete = entry->loop_ || !entry->completed_;
    } else if (entry->loop_) {
      // With length 2, a step from 1.5 to 4.5 goes from floor 0 to floor 2 and reports once.
      complete = std::floor(entry->trackTime_ / length) > std::floor(before / length);
    } else {
      complete = before < length && entry->trackTime_ >= length;
    }
    if (!complete) continue;
    // Set before reporting, so that a listener calling Update does not complete the entry again.
    if (length <= 0.0f && !entry->loop_) entry->completed_ = true;
    ReportComplete(entry);
  }
}

int AnimationState::AddCompleteListener(CompleteListener listener) {
  const int id = nextListenerId_++;
  listeners_.emplace_back(id, std::make_shared<CompleteListener>(std::move(listener)));
  return id;
}

void AnimationState::RemoveCompleteListener(int id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    if (it->first == id) {
      listeners_.erase(it);
      return;
    }
  }
}

void AnimationState::ReportComplete(const std::shared_ptr<TrackEntry>& entry) {
  // The copy shares ownership of the functions, so a listener that removes itself is not destroyed
  // while it runs.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) {
    if (*listener) (*listener)(entry);
  }
}

}  // namespace engine::skeletal
