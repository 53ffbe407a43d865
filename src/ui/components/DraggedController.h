#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/BoxCollider.h"

namespace orvessa {

// Moves a 3D object by displacements and slides that the scripts feed it, in the parent's
// space: an ideal local position follows the input, stays inside a box, and the object eases
// towards it every frame.
class DraggedController : public engine::Behaviour {
  ENGINE_COMPONENT(DraggedController)

 public:
  // The object's own transform, taken at start.
  engine::Ref<engine::Transform> cachedTransform;
  // Factor on each displacement.
  float sensitivity = 1.0f;
  // Factor on the slide vector, applied every frame.
  float slideScale = 0.003f;
  // Held for the templates; the per-frame step leaves the slide unchanged.
  float slideDamp = 0.8f;
  // The easing speed in use (per second): rapidSpeed from start and every input on.
  float actualSpeed = 0.0f;
  // Easing speed per second; 0 moves the object straight to the ideal position.
  float rapidSpeed = 0.0f;
  // The box whose world bounds limit the movement (switched off at start); none for none.
  engine::Ref<engine::BoxCollider> moveArea;
  engine::Vector3 idealPos;
  // The last displacement and the current slide, in the parent's space.
  engine::Vector3 moveVector;
  engine::Vector3 slideVector;
  // A new displacement waits to be applied.
  bool moved = false;
  // The box's corners, taken at start; both zero without a box.
  engine::Vector3 moveRangeMin;
  engine::Vector3 moveRangeMax;

  // A displacement in world space; a displacement that does not end the gesture (moveEnd
  // false) also stops the slide.
  void UpdateMovement(const engine::Vector3& vec, bool moveEnd);
  // A slide in world space, added every frame until stopped or replaced.
  void UpdateSlide(const engine::Vector3& slide);
  void StopSlide();
  // Each axis limited so that its negated value lies inside the box: -clamp(-v, min, max).
  engine::Vector3 ConstrainToMoveArea(const engine::Vector3& vec) const;

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  // A world-space displacement in the parent's local space (direction and scale only).
  engine::Vector3 ToParentSpace(const engine::Vector3& vec) const;
};

}  // namespace orvessa
