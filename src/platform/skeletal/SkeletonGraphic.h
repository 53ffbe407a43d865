#pragma once

#include <memory>
#include <utility>

#include "platform/skeletal/AnimationState.h"
#include "platform/skeletal/SkeletonData.h"
#include "platform/ui/Graphic.h"

namespace engine::skeletal {

// The interface renderer of a skeleton: a graphic with skeleton data, an animation state and a
// clock. Its tick advances the state by the scaled frame time times its time scale (0 pauses
// it) unless it is frozen. It is valid once initialised with skeleton data; before that it has
// no animation state. Headless no bones are posed: the graphic only records whether it stands
// in its setup pose. What it reports and when: docs/skeletal.md.
class SkeletonGraphic : public ui::Graphic {
  ENGINE_COMPONENT(SkeletonGraphic)

 public:
  // The name of the runtime's standard skeleton shader (a built-in shader, Shader::Find).
  static constexpr const char* kStandardShaderName = "Skeletal/Skeleton";

  const std::shared_ptr<const SkeletonData>& GetSkeletonData() const { return data_; }
  // New data takes effect at the next initialisation that overwrites.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }

  float GetTimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  bool GetFreeze() const { return freeze_; }
  void SetFreeze(bool freeze) { freeze_ = freeze; }

  // Whether the graphic has an animation state.
  bool IsValid() const { return state_ != nullptr; }
  // Makes the animation state over the skeleton data, in the setup pose. A valid graphic is
  // left as it is unless `overwrite`. Without skeleton data it stays invalid (a warning line).
  void Initialize(bool overwrite);
  // Null while the graphic is invalid.
  AnimationState* GetAnimationState() const { return state_.get(); }

  // The skeleton back in its setup pose (until an animation is applied again).
  void SetToSetupPose() { inSetupPose_ = true; }
  bool IsInSetupPose() const { return inSetupPose_; }

  // Advances the animation state by `delta` seconds times the time scale and applies it;
  // nothing while frozen or invalid. The skeleton's clock moves by the same step.
  void Update(float delta);

  // The skeleton's own clock (seconds it has been updated for, what time-driven constraints
  // read), apart from the tracks' times; 0 when made. Setting it moves no track.
  float GetSkeletonTime() const { return skeletonTime_; }
  void SetSkeletonTime(float seconds) { skeletonTime_ = seconds; }

 protected:
  void OnTick() override;

 private:
  std::shared_ptr<const SkeletonData> data_;
  // Shared: a state that a listener replaces while it reports lives to the end of its update.
  std::shared_ptr<AnimationState> state_;
  float timeScale_ = 1.0f;
  bool freeze_ = false;
  bool inSetupPose_ = true;
  float skeletonTime_ = 0.0f;
};

}  // namespace engine::skeletal
