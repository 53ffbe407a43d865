#pragma once

#include "camera/CameraRigScene.h"
#include "platform/engine/core/SceneObject.h"

namespace toolkit_camera_test {

// A rig "CameraRig" whose main camera "Main" (field of view 25, so a sight distance equals the
// camera distance) looks down at 60 degrees at the pivot "Pivot", with the pivot mover and a
// zoom holder without smoothing whose ranges take every distance of a zoom table.
inline engine::SceneObject* MakePivotRig() {
  return camera_test::InstantiateText("CameraRig", R"({"format": 1, "root": {"name": "CameraRig",
    "components": [{"type": "CameraManager",
      "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}}],
    "children": [
      {"name": "Pivot", "transform": {"position": [0, 0, 0]}},
      {"name": "Main", "tag": "MainCamera", "transform": {"rotation": {"euler": [60, 0, 0]}},
       "components": [
        {"type": "Camera", "fields": {"fieldOfView": 25}},
        {"type": "CameraMoveXY", "fields": {"_lookAt": {"ref": "Pivot"}}},
        {"type": "CameraZoom", "fields": {"_enableSmooth": false, "_minZoomAmount": 0,
          "_maxZoomAmount": 100000, "_minImmZoomAmount": 0, "_maxImmZoomAmount": 100000}}]}]}})");
}

}  // namespace toolkit_camera_test
