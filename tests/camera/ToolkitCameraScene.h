#pragma once

#include "camera/CameraRigScene.h"
#include "camera/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/PinchRecognizer.h"
#include "platform/gestures/ScreenRaycaster.h"
#include "platform/gestures/SwipeRecognizer.h"
#include "platform/gestures/TapRecognizer.h"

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

// The scene input dispatcher "SceneManager" the scripted camera moves switch off and on: the
// gesture library, the tap, drag, pinch and swipe recognizers, the screen ray caster and the
// dispatcher itself.
inline engine::SceneObject* MakeInputDispatcher() {
  engine::SceneObject* input = engine::SceneObject::Create("SceneManager");
  input->AddComponent<engine::gestures::GestureLibrary>();
  input->AddComponent<engine::gestures::TapRecognizer>();
  input->AddComponent<engine::gestures::DragRecognizer>();
  input->AddComponent<engine::gestures::PinchRecognizer>();
  input->AddComponent<engine::gestures::SwipeRecognizer>();
  input->AddComponent<engine::gestures::ScreenRaycaster>();
  input->AddComponent<orvessa::SceneManager>();
  return input;
}

}  // namespace toolkit_camera_test
