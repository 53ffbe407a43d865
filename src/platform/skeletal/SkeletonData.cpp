/*
 * Finds an animation by linear search; the pointer returned aims into the skeleton's own vector
 * and must not outlive it.
 */
#include "platform/skeletal/SkeletonData.h"

namespace engine::skeletal {

const SkeletonAnimation* SkeletonData::FindAnimation(const std::string& name) const {
  for (const SkeletonAnimation& animation : animations_) {
    if (animation.name == name) return &animation;
  }
  return nullptr;
}

}  // namespace engine::skeletal
