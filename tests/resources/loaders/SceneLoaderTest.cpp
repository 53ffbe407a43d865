#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Subsystems.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/AssetLoaderBundles.h"
#include "resources/loaders/SceneLoader.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::AbstractResourceLoader;
using orvessa::AssetFileLoader;
using orvessa::LoaderMode;
using orvessa::LuaModule;
using orvessa::SceneLoader;

// Scene bundles packed by the real packer, loaded additively beside the running scene; the
// scripts run in the one Lua host.
class SceneLoaderTest : public loader_test::AssetLoaderFixture {
 protected:
  SceneLoaderTest() {
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(Lua());
    packed_ = PackAssetBundles();
  }
  ~SceneLoaderTest() override {
    lua::LuaState& state = Lua();
    if (state.IsOpen()) {
      testing_support::RunChunk(state, "collectgarbage('restart') sceneDone = nil collected = nil");
      LuaModule::Instance()->ClearAllCache();
      LuaModule::Instance()->GC();
    }
  }

  static lua::LuaState& Lua() { return LuaStateOf(*LuaModule::Instance()); }
  static bool BattleLoaded() { return engine::SceneManager::GetSceneByName("battle").IsValid(); }
  static lua::Value Global(const std::string& name) { return Lua().GetGlobal(name); }

  bool packed_ = false;
};

TEST_F(SceneLoaderTest, AnAsynchronousScriptLoadAnswersTrueTwoFrameEndsAfterTheSceneIsIn) {
  ASSERT_TRUE(packed_);
  testing_support::RunChunk(Lua(), R"(
    calls = 0
    SceneLoadManager.LoadScene('scenes/battle', function(ok) calls = calls + 1; sceneOk = ok end, true)
    SceneLoadManager.LoadScene('scenes/battle', function(ok) calls = calls + 1; secondOk = ok end, true)
  )");
  int sceneFrame = -1;
  int answerFrame = -1;
  for (int frame = 0; frame < 30 && answerFrame < 0; ++frame) {
    Step();
    if (sceneFrame < 0 && BattleLoaded()) sceneFrame = frame;
    if (Global("calls").AsInteger() > 0) answerFrame = frame;
  }
  ASSERT_GE(sceneFrame, 0);
  EXPECT_GE(answerFrame, sceneFrame + 1);
  StepFrames(3);
  EXPECT_EQ(Global("calls").AsInteger(), 2);
  EXPECT_TRUE(Global("sceneOk").AsBool());
  EXPECT_TRUE(Global("secondOk").AsBool());
  // Added once, beside the running scene.
  int battles = 0;
  for (const engine::Scene& scene : engine::SceneManager::LoadedScenes()) {
    if (scene.GetName() == "battle") ++battles;
  }
  EXPECT_EQ(battles, 1);
  EXPECT_GE(engine::SceneManager::SceneCount(), 2);
  EXPECT_EQ(AbstractResourceLoader::GetCount<SceneLoader>(), 1);
}

TEST_F(SceneLoaderTest, DisposingTheLoaderRemovesTheSceneAndThenCollectsBothHeaps) {
  ASSERT_TRUE(packed_);
  orvessa::AppDefine::UILog = 2;
  bool added = false;
  const auto loader = SceneLoader::Load(
      "scenes/battle", [&added](bool isOk) { added = isOk; }, LoaderMode::Sync);
  StepFrames(3);
  ASSERT_TRUE(added);
  ASSERT_TRUE(BattleLoaded());
  EXPECT_EQ(loader->SceneName(), "battle");

  // Garbage the Lua side can only lose in a full collection, with the collector stopped.
  testing_support::RunChunk(Lua(), R"(
    collectgarbage('stop')
    collected = false
    setmetatable({}, {__gc = function() collected = true end})
  )");
  AbstractResourceLoader::LoaderDisposeTime = 0.0F;
  loader->Release();
  int frames = 0;
  while (BattleLoaded() && frames < 20) {
    EXPECT_FALSE(Global("collected").AsBool()) << "collected before the scene was removed";
    Step();
    ++frames;
  }
  EXPECT_FALSE(BattleLoaded());
  StepFrames(2);
  EXPECT_TRUE(Global("collected").AsBool());
  EXPECT_EQ(log_.CountContaining("============================ Unload Scene battle"), 1);
  // The scene bundle is let go as well.
  StepFrames(10);
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetFileLoader>(), 0);
  EXPECT_EQ(AbstractResourceLoader::GetCount<SceneLoader>(), 0);
}

TEST_F(SceneLoaderTest, AMissingSceneBundleAnswersFalseAndAddsNothing) {
  ASSERT_TRUE(packed_);
  for (LoaderMode mode : {LoaderMode::Sync, LoaderMode::Async}) {
    int calls = 0;
    bool ok = true;
    const auto loader = SceneLoader::Load(
        "scenes/nowhere",
        [&](bool isOk) {
          ++calls;
          ok = isOk;
        },
        mode);
    StepFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("nowhere").IsValid());
    EXPECT_TRUE(
        log_.Contains("[SceneLoader]Load SceneLoader Failed(Error) when Finished: scenes/nowhere"));
    loader->Release();
    StepFrames(3);
  }
}

TEST_F(SceneLoaderTest, ALoaderReleasedWhileLoadingStillAddsTheSceneButAnswersFalse) {
  ASSERT_TRUE(packed_);
  int calls = 0;
  bool ok = true;
  AbstractResourceLoader::LoaderDisposeTime = 100.0F;  // released, not yet disposed
  const auto loader = SceneLoader::Load(
      "scenes/battle",
      [&](bool isOk) {
        ++calls;
        ok = isOk;
      },
      LoaderMode::Async);
  loader->Release();
  StepFrames(20);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(BattleLoaded());
}

}  // namespace
