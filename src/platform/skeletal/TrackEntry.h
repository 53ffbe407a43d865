#pragma once

#include <utility>

#include "platform/skeletal/SkeletonData.h"

namespace engine::skeletal {

// One animation set on a track of an animation state: the animation, whether it loops, and
// its clock. The track time counts the seconds played on this entry; the animation runs from
// its start to its end (0 and the animation's duration unless set otherwise).
class TrackEntry {
 public:
  TrackEntry(int trackIndex, SkeletonAnimation animation, bool loop)
      : trackIndex_(trackIndex),
        animation_(std::move(animation)),
        loop_(loop),
        animationEnd_(animation_.duration) {}

  int GetTrackIndex() const { return trackIndex_; }
  const SkeletonAnimation& GetAnimation() const { return animation_; }
  bool GetLoop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  float GetTrackTime() const { return trackTime_; }
  // Moves the clock; a move reports no completion (only an update's step does).
  void SetTrackTime(float seconds) { trackTime_ = seconds; }
  float GetAnimationStart() const { return animationStart_; }
  void SetAnimationStart(float seconds) { animationStart_ = seconds; }
  float GetAnimationEnd() const { return animationEnd_; }
  void SetAnimationEnd(float seconds) { animationEnd_ = seconds; }

 private:
  friend class AnimationState;

  int trackIndex_;
  SkeletonAnimation animation_;
  bool loop_;
  float trackTime_ = 0.0f;
  float animationStart_ = 0.0f;
  float animationEnd_;
  bool completed_ = false;  // an entry of length 0 that does not loop completes once
};

}  // namespace engine::skeletal
