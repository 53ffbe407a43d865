#pragma once

#include "support/InstantiateText.h"

namespace bench_support {

// The world scene's camera rig as the map benches build it: a pivot at the origin and the main
// camera pitched 60° with a field of view of 25, moved by the pivot mover and zoomed at once
// (no smoothing, no zoom limits).
inline engine::SceneObject* InstantiateWorldCameraRig() {
  return InstantiateText("CameraRig", R"({"format": 1, "root": {"name": "CameraRig",
      "components": [{"type": "CameraManager",
        "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}}],
      "children": [
        {"name": "Pivot", "transform": {"position": [0, 0, 0]}},
        {"name": "Main", "tag": "MainCamera", "transform": {"rotation": {"euler": [60, 0, 0]}},
         "components": [
          {"type": "Camera", "fields": {"fieldOfView": 25}},
          {"type": "CameraMoveXY", "fields": {"_lookAt": {"ref": "Pivot"}}},
          {"type": "CameraZoom", "fields": {"_enableSmooth": false, "_minZoomAmount": 0,
            "_maxZoomAmount": 100000, "_minImmZoomAmount": 0,
            "_maxImmZoomAmount": 100000}}]}]}})");
}

}  // namespace bench_support
