/*
 * Eases an object towards an ideal local position that script input pushes around. UpdateMovement
 * and UpdateSlide store vectors in the parent's space; OnTick adds them to idealPos, limits it and
 * then moves the transform. OnStart must come first: it supplies the limits and the cached
 * transform, without which OnTick returns at once.
 */
#include "ui/components/DraggedController.h"

#include <memory>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& DraggedController::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DraggedController", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DraggedController>(); });
    info.AddField(engine::MakeField("sensitivity", &DraggedController::sensitivity))
        .AddField(engine::MakeField("slideScale", &DraggedController::slideScale))
        .AddField(engine::MakeField("slideDamp", &DraggedController::slideDamp))
        .AddField(engine::MakeField("rapidSpeed", &DraggedController::rapidSpeed))
        .AddField(engine::MakeField("moveArea", &DraggedController::moveArea));
    return info;
  }();
  return type;
}

void DraggedController::OnStart() {
  actualSpeed = rapidSpeed;
  cachedTransform = GetTransform();
  idealPos = GetTransform()->LocalPosition();
  if (engine::BoxCollider* box = moveArea.Get()) {
    engine::Bounds bounds;
    // The limits are read once, before the box is switched off; if WorldBounds returns false they
    // keep their earlier values.
    if (box->WorldBounds(bounds)) {
      moveRangeMin = bounds.Min();
      moveRangeMax = bounds.Max();
    }
    box->SetEnabled(false);
  }
}

engine::Vector3 DraggedController::ToParentSpace(const engine::Vector3& vec) const {
  const engine::Transform* own = GetTransform();
  const engine::Transform* parent = own ? own->GetParent() : nullptr;
  return parent ? parent->InverseTransformVector(vec) : vec;
}

void DraggedController::UpdateMovement(const engine::Vector3& vec, bool moveEnd) {
  // Reloaded at each input, so a rapidSpeed changed at run time takes effect with the next one.
  actualSpeed = rapidSpeed;
  moved = true;
  moveVector = ToParentSpace(vec);
  if (!moveEnd) StopSlide();
}

void DraggedController::UpdateSlide(const engine::Vector3& slide) {
  actualSpeed = rapidSpeed;
  moved = true;
  slideVector = ToParentSpace(slide);
}

void DraggedController::StopSlide() {
  slideVector = engine::Vector3{};
}

engine::Vector3 DraggedController::ConstrainToMoveArea(const engine::Vector3& vec) const {
  // With limits 2 and 5, a value of -3 stays, 0 becomes -2 and -9 becomes -5.
  return {-engine::Mathf::Clamp(-vec.x, moveRangeMin.x, moveRangeMax.x),
          -engine::Mathf::Clamp(-vec.y, moveRangeMin.y, moveRangeMax.y),
          -engine::Mathf::Clamp(-vec.z, moveRangeMin.z, moveRangeMax.z)};
}

void DraggedController::OnTick() {
  engine::Transform* own = cachedTransform.Get();
  if (!own) return;
  const engine::Vector3 zero{};
  if (moved) {
    if (moveVector != zero) idealPos = idealPos + moveVector * sensitivity;
    moved = false;
  }
  // With the default scale of 0.003, a slide of 100 on an axis adds 0.3 each frame.
  if (slideVector != zero) idealPos = idealPos + slideVector * slideScale;
  // Limited after both inputs, so idealPos gathers no excess outside the range and a reversed
  // movement takes effect at once.
  idealPos = ConstrainToMoveArea(idealPos);
  if (actualSpeed > 0.0f) {
    // At speed 10 a frame of 0.02 s covers 0.2 of the remaining way; a frame of 0.2 s would give
    // 2, which is cut to 1 so that the object lands on idealPos.
    const float share = engine::Mathf::Clamp(engine::Time::DeltaTime() * actualSpeed, 0.0f, 1.0f);
    own->SetLocalPosition(engine::Vector3::Lerp(own->LocalPosition(), idealPos, share));
  } else {
    // Zero speed needs its own branch, because a share of 0 would never move the object.
    own->SetLocalPosition(idealPos);
  }
}

}  // namespace orvessa
