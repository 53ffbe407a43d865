/*
 * Mirrors the parent camera's projection onto this object's camera on each tick, using two
 * references that are looked up once and then reused.
 */
#include "camera/CopyFatherCamera.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

const engine::TypeInfo& CopyFatherCamera::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CopyFatherCamera", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CopyFatherCamera>(); });
    return info;
  }();
  return type;
}

void CopyFatherCamera::OnTick() {
  // The flag is set before the lookup, so there is one attempt: a camera or parent added
  // afterwards is not picked up, and the ticks end at the null check.
  if (!_looked) {
    _looked = true;
    selfCamera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    if (engine::Transform* parent = GetTransform()->GetParent()) {
      fatherCamerea = engine::Ref<engine::Camera>(parent->GetComponent<engine::Camera>());
    }
  }
  engine::Camera* self = selfCamera.Get();
  const engine::Camera* father = fatherCamerea.Get();
  if (!self || !father) return;
  self->SetOrthographic(father->IsOrthographic());
  // Size matters only to an orthographic camera and field of view only to a perspective one.
  if (father->IsOrthographic()) {
    self->SetOrthographicSize(father->OrthographicSize());
  } else {
    self->SetFieldOfView(father->FieldOfView());
    self->SetAspect(father->Aspect());
  }
  self->SetFarClipPlane(father->FarClipPlane());
  self->SetNearClipPlane(father->NearClipPlane());
}

}  // namespace orvessa
