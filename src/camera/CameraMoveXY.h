#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The pivot mover on the main world camera's object. It keeps a target pivot (the point on the
// map the camera looks at), the camera distance and field of view with their targets, and the
// DF last requested. The camera rig's DF zoom and pinch write the targets; the rig and the
// zoom-amount holder switch it on and off.
class CameraMoveXY : public engine::Behaviour {
  ENGINE_COMPONENT(CameraMoveXY)

 public:
  // The target pivot. Writing jumps there: the next placement puts the pivot on it without
  // gliding.
  const engine::Vector3& IdealPos() const { return _idealPos; }
  void SetIdealPos(const engine::Vector3& position);
  // The current camera distance (pivot to camera), which the zoom-level manager reads.
  float Distance() const { return _distance; }
  // The target camera distance.
  float ZoomDistance() const { return _distanceIdeal; }
  void SetZoomDistance(float distance) { _distanceIdeal = distance; }

 protected:
  void OnWake() override;

 private:
  // The rig's DF zoom and the zoom-amount holder write the targets directly.
  friend class CameraManager;
  friend class CameraZoom;

  engine::Ref<engine::Transform> _lookAt;  // the pivot, beside the camera
  bool _cameraMoveUpdate = false;          // the target changed: place it on the next tick
  bool _noLerpDamp = false;                // snap: the next placement skips the glide
  engine::Vector3 _idealPos;
  float _distance = 10.0f;
  float _distanceIdeal = 10.0f;
  float _fov = 25.0f;
  float _fovIdeal = 25.0f;
  float _df = 110.0f;
};

}  // namespace orvessa
