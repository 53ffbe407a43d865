#include "platform/skeletal/SkeletonGraphic.h"

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"

namespace engine::skeletal {

const TypeInfo& SkeletonGraphic::StaticType() {
  static const TypeInfo type("SkeletonGraphic", &ui::Graphic::StaticType(),
                             [] { return std::make_unique<SkeletonGraphic>(); });
  return type;
}

void SkeletonGraphic::Initialize(bool overwrite) {
  if (state_ && !overwrite) return;
  if (!data_) {
    Debug::LogWarning("SkeletonGraphic " + GetSceneObject()->GetName() +
                      " has no skeleton data to initialise");
    return;
  }
  state_ = std::make_shared<AnimationState>(data_);
  inSetupPose_ = true;
}

void SkeletonGraphic::Update(float delta) {
  if (freeze_ || !state_) return;
  // Listeners may replace the state or destroy the graphic at once: both outlive the update.
  const std::shared_ptr<AnimationState> state = state_;
  const Ref<SkeletonGraphic> self(this);
  skeletonTime_ += delta * timeScale_;
  state->Update(delta * timeScale_);
  if (!self) return;
  // Applying a state that plays something poses the skeleton away from its setup pose.
  if (state_ && state_->HasEntries()) inSetupPose_ = false;
}

void SkeletonGraphic::OnTick() {
  Graphic::OnTick();
  Update(Time::DeltaTime());
}

}  // namespace engine::skeletal
