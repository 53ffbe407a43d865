#include "overlays/SelfBillboardComp.h"

#include <memory>

#include "platform/engine/camera/Camera.h"

namespace orvessa {

const engine::TypeInfo& SelfBillboardComp::StaticType() {
  static const engine::TypeInfo type("SelfBillboardComp", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SelfBillboardComp>(); });
  return type;
}

void SelfBillboardComp::Reset() {
  selfTransform_ = GetTransform();
  parent_ = selfTransform_ ? selfTransform_->GetParent() : nullptr;
  facedCameraRotation_.reset();
  facedParentRotation_.reset();
}

void SelfBillboardComp::OnWake() {
  Reset();
}

void SelfBillboardComp::OnLateTick() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !selfTransform_) return;
  const engine::Quaternion cameraRotation = camera->GetTransform()->Rotation();
  const engine::Quaternion parentRotation =
      parent_ ? parent_->Rotation() : engine::Quaternion::Identity();
  if (facedCameraRotation_ == cameraRotation && facedParentRotation_ == parentRotation) return;
  selfTransform_->SetRotation(cameraRotation);
  facedCameraRotation_ = cameraRotation;
  facedParentRotation_ = parentRotation;
}

}  // namespace orvessa
