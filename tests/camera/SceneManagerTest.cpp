/*
 * Checks that camera distance changes reach a Lua scene script as level changes. The fixture
 * rebuilds the shared Lua state and installs a script that logs each change as "old>new". The test
 * then drives the zoom manager through several distances and compares the joined log, so the whole
 * path from mover distance to script is covered.
 */
#include "camera/SceneManager.h"

#include <string>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraManager.h"
#include "camera/CameraZoom.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/LuaHostFixture.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using Host = orvessa::LuaModule;
using orvessa::SceneManager;
using orvessa::SightManager;

// The scene script "Behaviour/SceneLuaMgr" records the level changes it is told of.
class SceneManagerLevels : public lua_host_testing::LuaHostFixture {
 protected:
  SceneManagerLevels() {
    Host::Instance()->ClearAllCache();
    // The reset comes before the bindings are installed, so they land in the state the test will
    // use.
    LuaStateOf(*Host::Instance()).Reset();
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(LuaStateOf(*Host::Instance()));
    SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
    WriteScript("Behaviour/SceneLuaMgr", R"(
      local M = { seen = {} }
      function M.OnLodChanged(self, old, new) self.seen[#self.seen + 1] = old .. ">" .. new end
      return M)");
  }
  // These statics outlive a fixture, so they are cleared on both sides of the test.
  ~SceneManagerLevels() override {
    SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
  }

  // Joins the script's log with commas, counting from 1 as Lua arrays do. A behaviour must be
  // bound, since the pointer is used unchecked.
  static std::string Seen(SceneManager& dispatcher) {
    const lua::LuaTable table = dispatcher.luaBehaviour()->GetLuaTable();
    const lua::LuaTable seen = table.Get("seen").AsTable();
    std::string text;
    for (int64_t i = 1; i <= seen.Length(); ++i)
      text += (i > 1 ? "," : "") + seen.Get(i).AsString();
    return text;
  }
};

TEST_F(SceneManagerLevels, TheSceneScriptHearsEveryLevelChangeOfTheZoomManager) {
  ASSERT_NE(camera_test::MakeSightRig(), nullptr);
  engine::SceneObject* world = camera_test::MakeSightWorld();
  ASSERT_NE(world, nullptr);
  ASSERT_NE(orvessa::LuaBehaviour::Create(world, "Behaviour/SceneLuaMgr"), nullptr);
  SceneManager* dispatcher = SceneManager::Instance();
  ASSERT_NE(dispatcher, nullptr);
  dispatcher->UpdateLuaBehaviour();
  ASSERT_NE(dispatcher->luaBehaviour(), nullptr);
  Step();
  SightManager* sight = SightManager::Instance();
  // The march manager woke with the manager and the dispatcher there, so it took the hook.
  EXPECT_TRUE(static_cast<bool>(sight->DistanceChangedForTroopsActive));

  // Starting from level 0, 200 gives "0>2", 250 stays in level 2 and logs nothing, 3000 gives
  // "2>5" and 10 gives "5>0".
  for (float distance : {200.0f, 250.0f, 3000.0f, 10.0f}) {
    camera_test::SetMoverDistance(distance);
    sight->UpdateDistance(engine::Vector3());
  }
  EXPECT_EQ(Seen(*dispatcher), "0>2,2>5,5>0");

  // Without a bound behaviour nothing is called, and a destroyed dispatcher is no instance.
  dispatcher->SetLuaBehaviour(nullptr);
  // Passes simply by returning with no behaviour bound.
  dispatcher->OnLodChanged(0, 1);
  engine::DestroyImmediate(world);
  EXPECT_EQ(SceneManager::Instance(), nullptr);
}

}  // namespace
