#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The minimap's input component. Here: how the toolkit places interface points on the
// minimap. The minimap camera of the camera rig (CameraManager::MiniMapCamera) looks at the map;
// its dummy camera (scene field "_dummyCamera") takes that camera's placement and projection, so
// that a world point projects to the pixel where the minimap shows it.
class MinMapTriggerListener : public engine::Behaviour {
  ENGINE_COMPONENT(MinMapTriggerListener)

 public:
  // The 3D interface position of a world point on the minimap: its screen point through the
  // dummy camera (the point's x and z without one), scaled about `fullCenter` by `fullScale`
  // when `withCanvas` is set or by `fullScaleNoCanvas` otherwise, plus `fullOffset`.
  engine::Vector3 World2UIPos(bool withCanvas, const engine::Vector3& worldPos);

  // The world point the minimap shows.
  engine::Vector3 viewPos;
  engine::Vector3 fullCenter;
  float fullScale = 1.0f;
  float fullScaleNoCanvas = 1.0f;
  engine::Vector3 fullOffset;

 private:
  // Gives the dummy camera the minimap camera's placement and projection.
  void PrepareCamera();

  engine::Ref<engine::Camera> _dummyCamera;
};

}  // namespace orvessa
