/*
 * Swaps a test's script state into the toolkit, puts the old one back when the helper goes, and
 * builds the world's scene on request in between. The streaming manager pointer stays null until
 * BuildScene has run.
 */
#include "world/WorldTestScene.h"

#include "app/Subsystems.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptBindingList.h"
#include "marches/TroopsMgr.h"
#include "world/World.h"
#include "world/objects/WorldObjectPool.h"

namespace world_test_support {

WorldTestScene::WorldTestScene(lua::LuaState& lua) : previousState_(orvessa::ToolkitLuaState()) {
  // The initializer has already read the former state; read after this call, it would be the
  // test's own.
  orvessa::SetToolkitLuaState(&lua);
  orvessa::app::RegisterSubsystems();
  orvessa::ScriptBindingList::Shared().InstallInto(lua);
}

WorldTestScene::~WorldTestScene() {
  orvessa::World::ResetStatics();
  orvessa::SetToolkitLuaState(previousState_);
  orvessa::WorldObjectPool::ResetStatics();
  orvessa::SightManager::ResetStatics();
  orvessa::TroopsMgr::ResetStatics();
}

engine::SceneObject* WorldTestScene::BuildScene() {
  toolkit_camera_test::MakePivotRig();
  engine::SceneObject* scene = engine::SceneObject::Create("World");
  scene->AddComponent<orvessa::SightManager>();
  streaming_ = scene->AddComponent<orvessa::ProceduralMgr>();
  return scene;
}

}  // namespace world_test_support
