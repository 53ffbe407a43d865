/*
 * Copies a camera's rotation onto its own object in the late tick, with the camera taken from the
 * serialized field or looked up there.
 */
#include "overlays/CBillboardRotation.h"

#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& CBillboardRotation::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CBillboardRotation", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CBillboardRotation>(); });
    info.AddField(engine::MakeField("cameraLook", &CBillboardRotation::cameraLook));
    return info;
  }();
  return type;
}

void CBillboardRotation::OnLateTick() {
  // Looked up again on each late tick while the reference is empty, so a main camera that appears
  // later is still found.
  if (!cameraLook) cameraLook = engine::Camera::Main();
  engine::Transform* own = GetTransform();
  if (!cameraLook || !own) return;
  own->SetRotation(cameraLook->GetTransform()->Rotation());
}

}  // namespace orvessa
