#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraRigScene.h"
#include "camera/SightManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/SerializationContext.h"

namespace camera_test {

// A rig "CameraRig" whose main camera "Main" (field of view 25, so that a sight distance equals
// the camera distance) carries the pivot mover and a zoom holder with ranges wide enough for
// every distance of the zoom table.
inline engine::SceneObject* MakeSightRig() {
  return InstantiateText("CameraRig", R"({"format": 1, "root": {"name": "CameraRig",
    "components": [{"type": "CameraManager",
      "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}}],
    "children": [{"name": "Main", "components": [
      {"type": "Camera", "fields": {"fieldOfView": 25}},
      {"type": "CameraMoveXY"},
      {"type": "CameraZoom", "fields": {"_minImmZoomAmount": -1000000, "_maxImmZoomAmount": 1000000,
        "_minZoomAmount": -1000000, "_maxZoomAmount": 1000000}}]}]}})");
}

// The world scene's root "World": the zoom-level manager (in editor mode when asked), the scene
// input dispatcher and, when asked, the march manager.
inline engine::SceneObject* MakeSightWorld(bool withTroops = true, bool editor = false) {
  const std::string troops = withTroops ? R"(, {"type": "TroopsMgr"})" : "";
  const std::string editorField = editor ? "true" : "false";
  return InstantiateText("World", R"({"format": 1, "root": {"name": "World", "components": [
    {"type": "SightManager", "fields": {"_isEditor": )" +
                                      editorField + R"(}},
    {"type": "SceneManager"})" + troops +
                                      "]}}");
}

// Leaves the rig's pivot mover at `distance`, as its late tick does once its distance has glided
// there; the zoom-level manager reads this distance. The mover keeps the value in a template
// field, written here the way a template writes it.
inline void SetMoverDistance(float distance) {
  orvessa::CameraMoveXY* mover = orvessa::CameraManager::Instance()->MoveController();
  const engine::FieldInfo* field = orvessa::CameraMoveXY::StaticType().FindField("_distance");
  engine::SerializationContext context("test");
  field->read(*mover, nlohmann::json(distance), context);
}

// A sight distance inside each level (0 to 3) of the built-in zoom table.
inline constexpr float kLevelDistances[] = {40.0f, 100.0f, 200.0f, 600.0f};

// Brings the zoom-level manager to `level` (0 to 3) of the built-in zoom table at once. Without
// a manager, a sight rig and a world without march manager are made first and `stepFrames(2)`
// lets them start.
template <class StepFrames>
void BringSightToLevel(int level, StepFrames&& stepFrames) {
  if (!orvessa::SightManager::Instance()) {
    MakeSightRig();
    MakeSightWorld(false);
    stepFrames(2);
  }
  SetMoverDistance(kLevelDistances[level]);
  orvessa::SightManager::Instance()->UpdateDistance(engine::Vector3());
}

}  // namespace camera_test
