#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loading/SceneControllerBase.h"
#include "flow/loading/Loading.h"
#include "flow/loading/LoadingFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using orvessa::Loading;
using orvessa::SceneControllerBase;

using SceneControllerBaseTest = loading_test::LoadingFixture;

SceneControllerBase* ControllerOn(const std::string& root) {
  for (engine::SceneObject* object :
       engine::SceneManager::GetSceneByName("FirstScene").GetRootObjects()) {
    if (object->GetName() == root) return object->GetComponent<SceneControllerBase>();
  }
  return nullptr;
}

TEST_F(SceneControllerBaseTest, AControllerWithAScriptPathBindsItsBehaviourWhenItWakes) {
  ASSERT_TRUE(packed_);
  Loading::DoSceneLoader("FirstScene", {});
  ASSERT_TRUE(StepUntilLoaded("FirstScene"));

  SceneControllerBase* controller = ControllerOn("Controller");
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(controller->luaBehaviour);
  EXPECT_EQ(controller->luaBehaviour->GetSceneObject(), controller->GetSceneObject());
  EXPECT_EQ(controller->luaBehaviour->LuaPath, "Scene/FirstController");
  EXPECT_EQ(Global("controllerAwake").AsString(), "Controller");

  // With the table first, and without it.
  const auto withSelf = controller->CallLuaSelfFunction("Name", {lua::Value("x")});
  ASSERT_TRUE(withSelf && !withSelf->empty());
  EXPECT_EQ(withSelf->front().AsString(), "self:x");
  const auto plain = controller->CallLuaFunction("Name", {lua::Value("y")});
  ASSERT_TRUE(plain && !plain->empty());
  EXPECT_EQ(plain->front().AsString(), "plain:nil");

  // A controller without a path binds nothing; calling it is a warning and no result.
  SceneControllerBase* bare = ControllerOn("Plain");
  ASSERT_NE(bare, nullptr);
  EXPECT_FALSE(bare->luaBehaviour);
  log_.Clear();
  EXPECT_FALSE(bare->CallLuaSelfFunction("Name", {}).has_value());
  EXPECT_TRUE(log_.Contains("[SceneControllerBase]CallLuaSelfFunction(Name): no script"));
}

TEST_F(SceneControllerBaseTest, ScriptsReachTheControllerAndItsBehaviour) {
  ASSERT_TRUE(packed_);
  Loading::DoSceneLoader("FirstScene", {});
  ASSERT_TRUE(StepUntilLoaded("FirstScene"));
  SceneControllerBase* controller = ControllerOn("Controller");
  ASSERT_NE(controller, nullptr);
  Lua().SetGlobal("controller", lua::Value(static_cast<engine::Object*>(controller)));
  Run(R"(
    path = controller.luaPath
    hasBehaviour = controller.luaBehaviour ~= nil
    local results = controller:CallLuaSelfFunction('Name', 'z')
    selfName = results and results[1]
  )");
  EXPECT_EQ(Global("path").AsString(), "Scene/FirstController");
  EXPECT_TRUE(Global("hasBehaviour").AsBool());
  EXPECT_EQ(Global("selfName").AsString(), "self:z");
}

}  // namespace
