#pragma once

#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"

namespace camera_test {

// The template text as a live copy, a root of the active scene.
inline engine::SceneObject* InstantiateText(const std::string& name, const std::string& text) {
  engine::SceneObject* source =
      engine::TemplateAsset::Load(name, "template '" + name + "'", text, {});
  return source ? engine::Instantiate(source) : nullptr;
}

// A rig "CameraRig" whose main camera "Main" (a child) carries the pivot mover and the zoom
// holder; without `withMainCamera` the rig names no main camera.
inline engine::SceneObject* MakeRig(bool withMainCamera = true) {
  const std::string mainField =
      withMainCamera ? R"("fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}})"
                     : R"("fields": {})";
  return InstantiateText("CameraRig", R"({"format": 1, "root": {"name": "CameraRig",
    "components": [{"type": "CameraManager", )" +
                                          mainField + R"(}],
    "children": [{"name": "Main", "components": [{"type": "Camera"}, {"type": "CameraMoveXY"},
      {"type": "CameraZoom"}]}]}})");
}

}  // namespace camera_test
