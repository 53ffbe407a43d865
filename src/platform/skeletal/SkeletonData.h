#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine::skeletal {

// One named animation of a skeleton and its length in seconds.
struct SkeletonAnimation {
  std::string name;
  float duration = 0.0f;
};

// What a skeleton can play: its animations by name. Headless there are no bones or slots.
class SkeletonData {
 public:
  SkeletonData() = default;
  explicit SkeletonData(std::vector<SkeletonAnimation> animations)
      : animations_(std::move(animations)) {}

  const std::vector<SkeletonAnimation>& GetAnimations() const { return animations_; }
  // The first animation of that name; null when the skeleton has none.
  const SkeletonAnimation* FindAnimation(const std::string& name) const;

 private:
  std::vector<SkeletonAnimation> animations_;
};

}  // namespace engine::skeletal
