#pragma once

#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaState.h"
#include "world/ProceduralMgr.h"

namespace world_test_support {

// What the world's fixtures share around their own templates and scripts: a script state with
// every subsystem's bindings that the toolkit uses while the scene lives, and the scene the
// world runs in (the camera's pivot rig, a "World" object with the sight and streaming
// managers). Going, it resets the world, its object pools, the sight manager and the march
// manager's class-wide state, and gives the toolkit its former state back.
class WorldTestScene {
 public:
  explicit WorldTestScene(lua::LuaState& lua);
  ~WorldTestScene();
  WorldTestScene(const WorldTestScene&) = delete;
  WorldTestScene& operator=(const WorldTestScene&) = delete;

  // The pivot rig and the "World" object with its managers; the fixture adds its own
  // components to the object.
  engine::SceneObject* BuildScene();
  orvessa::ProceduralMgr* Streaming() const { return streaming_; }

 private:
  lua::LuaState* previousState_ = nullptr;
  orvessa::ProceduralMgr* streaming_ = nullptr;
};

}  // namespace world_test_support
