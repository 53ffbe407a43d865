#pragma once

#include <string>

#include "camera/CameraManager.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/LayerMask.h"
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

// The rig's main camera straight above the origin at height 10, looking down with a 90-degree
// view on a square screen, and the rig's test rectangle made from it: the view rectangle is x and
// z from -10 to 10.
inline void LookStraightDown() {
  engine::Camera* main = orvessa::CameraManager::GetMainCamera();
  main->GetTransform()->SetLocalPosition({0, 10, 0});
  main->GetTransform()->SetLocalEulerAngles({90, 0, 0});
  main->SetFieldOfView(90);
  main->SetAspect(1);
  orvessa::CameraManager::Instance()->MakeCameraTestRect(0);
}

}  // namespace camera_test

namespace camera_test {

// Names the layers the model cameras draw ("ModOnUI" 11, "ModOnUI2" 18, "ModOnUI3" 21).
inline void NameModelLayers() {
  engine::LayerMask::SetLayerName(11, "ModOnUI");
  engine::LayerMask::SetLayerName(18, "ModOnUI2");
  engine::LayerMask::SetLayerName(21, "ModOnUI3");
}

// A whole rig "CameraRig": the main camera "Main" (pivot mover, zoom holder with ranges wide
// enough for the zoom table, looking down at 60 degrees from (0, 100, -50)), the slave camera
// "Slave" beside it, the mini-map camera and the interface cameras, each model camera under the
// interface camera before it. `withoutTag` leaves out the interface camera of that tag. Call
// NameModelLayers() first.
inline engine::SceneObject* MakeFullRig(const std::string& withoutTag = "") {
  auto camera = [&](const std::string& name, const std::string& tag, const std::string& extra,
                    const std::string& children) -> std::string {
    if (!tag.empty() && tag == withoutTag) return "";
    return R"({"name": ")" + name + R"(", "tag": ")" + (tag.empty() ? "Untagged" : tag) +
           R"(", "components": [{"type": "Camera")" + extra + R"(}], "children": [)" + children +
           "]},";
  };
  auto model = [&](const std::string& name, int layer) {
    return camera(name, "", R"(, "fields": {"cullingMask": )" + std::to_string(1 << layer) + "}",
                  "");
  };
  auto trim = [](std::string list) {
    if (!list.empty() && list.back() == ',') list.pop_back();
    return list;
  };
  const std::string interfaceCameras =
      camera("Base", "UIBaseCamera", "", trim(model("ModA", 11))) +
      camera("Over", "UIOverModCamera", "", trim(model("ModB", 18))) +
      camera("Over2", "UIOverModCamera2", "", trim(model("ModC", 21))) +
      camera("Over3", "UIOverModCamera3", "", "") + camera("MiniMap", "MiniMapCamera", "", "");
  const std::string text = R"({"format": 1, "root": {"name": "CameraRig",
    "components": [{"type": "CameraManager", "fields": {
      "_mainCamera": {"ref": "Main", "component": "Camera"},
      "_slaveCamera": {"ref": "Slave", "component": "Camera"}}}],
    "children": [
      {"name": "Main", "transform": {"position": [0, 100, -50], "rotation": {"euler": [60, 0, 0]}},
       "components": [{"type": "Camera"}, {"type": "CameraMoveXY"},
        {"type": "CameraZoom", "fields": {"_minZoomAmount": 0, "_maxZoomAmount": 100000,
          "_minImmZoomAmount": 0, "_maxImmZoomAmount": 100000}}]},
      {"name": "Slave", "transform": {"rotation": {"euler": [60, 0, 0]}},
       "components": [{"type": "Camera"}]},)" +
                           trim(interfaceCameras) + "]}}";
  return InstantiateText("CameraRig", text);
}

}  // namespace camera_test
