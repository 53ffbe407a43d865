/*
 * Loads packed scene bundles through the scene loader, from Lua and from C++, and follows each
 * scene from being added to being removed. The tests step frames by hand, then compare what the
 * callbacks heard with the scenes the engine lists and with the number of live loaders. Loading,
 * disposal and the Lua collection are spread over frames, so the order of steps and checks
 * matters. The dispose delay is a static setting that some tests change before they release a
 * loader.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
using orvessa::SceneLoader;

// Scene bundles packed by the real packer, loaded additively beside the running scene; the
// scripts run in the one Lua host.
class SceneLoaderTest : public loader_test::AssetLoaderFixture {
 protected:
  // A constructor cannot use the ASSERT macros, so the result is kept and the tests assert it
  // first.
  SceneLoaderTest() { packed_ = PackAssetBundles(); }

  static bool BattleLoaded() { return engine::SceneManager::GetSceneByName("battle").IsValid(); }

  bool packed_ = false;
};

TEST_F(SceneLoaderTest, AnAsynchronousScriptLoadAnswersTrueTwoFrameEndsAfterTheSceneIsIn) {
  ASSERT_TRUE(packed_);
  // Both requests name the same url before any frame has run, so they must share one loader while
  // each callback still gets its own answer.
  testing_support::RunChunk(Lua(), R"(
    calls = 0
    SceneLoadManager.LoadScene('scenes/battle', function(ok) calls = calls + 1; sceneOk = ok end, true)
    SceneLoadManager.LoadScene('scenes/battle', function(ok) calls = calls + 1; secondOk = ok end, true)
  )");
  int sceneFrame = -1;
  int answerFrame = -1;
  // The scene is looked for before the answer within a frame, so both numbers come from the same
  // point in the step. The value -1 means not seen yet, and the limit of 30 frames turns a lost
  // callback into a failure instead of a hang.
  for (int frame = 0; frame < 30 && answerFrame < 0; ++frame) {
    Step();
    if (sceneFrame < 0 && BattleLoaded()) sceneFrame = frame;
    if (Global("calls").AsInteger() > 0) answerFrame = frame;
  }
  ASSERT_GE(sceneFrame, 0);
  // If the scene is first seen in frame 4, for example, the answer may come in frame 5 at the
  // earliest.
  EXPECT_GE(answerFrame, sceneFrame + 1);
  // The extra frames give a late or repeated callback time to show up in the count.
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
  // With no delay the released loader can be disposed within the few frames stepped below, instead
  // of being kept for reuse.
  AbstractResourceLoader::LoaderDisposeTime = 0.0F;
  loader->Release();
  int frames = 0;
  // The flag is read before each step, while the scene is known to be loaded. A collection that
  // ran ahead of the removal by a frame or more is therefore caught.
  while (BattleLoaded() && frames < 20) {
    EXPECT_FALSE(Global("collected").AsBool()) << "collected before the scene was removed";
    Step();
    ++frames;
  }
  EXPECT_FALSE(BattleLoaded());
  // The collection may follow the removal by up to two frames.
  StepFrames(2);
  EXPECT_TRUE(Global("collected").AsBool());
  EXPECT_EQ(log_.CountContaining("============================ Unload Scene battle"), 1);
  // The scene bundle is let go as well.
  StepFrames(10);
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetFileLoader>(), 0);
  EXPECT_EQ(AbstractResourceLoader::GetCount<SceneLoader>(), 0);
}

TEST_F(SceneLoaderTest, AMissingOrBrokenSceneBundleAnswersFalseAndAddsNothing) {
  ASSERT_TRUE(packed_);
  struct Case {
    std::string url;
    std::string scene;
    std::string error;
  };
  // The two cases fail at different stages and so log different errors: for "nowhere" the load
  // itself fails, while for "broken" the scene cannot be added.
  const std::vector<Case> cases = {
      {"scenes/nowhere", "nowhere",
       "[SceneLoader]Load SceneLoader Failed(Error) when Finished: scenes/nowhere"},
      {"scenes/broken", "broken", "[SceneLoader]Scene broken could not be added: scenes/broken"},
  };
  for (const Case& c : cases) {
    for (LoaderMode mode : {LoaderMode::Sync, LoaderMode::Async}) {
      log_.Clear();
      int calls = 0;
      // Starts as true, so a false at the end can only have come from the callback.
      bool ok = true;
      // The callback writes to locals of this loop pass, so it has to answer before the pass ends.
      // The 20 frames stepped next leave room for that in both modes.
      const auto loader = SceneLoader::Load(
          c.url,
          [&](bool isOk) {
            ++calls;
            ok = isOk;
          },
          mode);
      StepFrames(20);
      EXPECT_EQ(calls, 1) << c.url;
      EXPECT_FALSE(ok) << c.url;
      EXPECT_FALSE(loader->IsSuccess()) << c.url;
      EXPECT_FALSE(engine::SceneManager::GetSceneByName(c.scene).IsValid()) << c.url;
      EXPECT_TRUE(log_.Contains(c.error)) << c.url;
      // Disposing a loader that added nothing removes nothing.
      loader->Release();
      CollectAll();
      StepFrames(2);
      EXPECT_FALSE(log_.Contains("UnloadSceneAsync")) << c.url;
    }
  }
  EXPECT_EQ(AbstractResourceLoader::GetCount<AssetFileLoader>(), 0);
}

// Released while loading: the scene is still added, the callbacks hear false.
class ReleasedSceneLoaderTest : public SceneLoaderTest,
                                public testing::WithParamInterface<float> {};

TEST_P(ReleasedSceneLoaderTest, StillAddsTheSceneButAnswersFalse) {
  ASSERT_TRUE(packed_);
  // 100: the loader waits past its load; 0: it is disposed before it completes.
  AbstractResourceLoader::LoaderDisposeTime = GetParam();
  int calls = 0;
  bool ok = true;
  // No handle is kept beyond this statement, so the loader is observed through its callback, the
  // scene list and the loader counts.
  SceneLoader::Load(
      "scenes/battle",
      [&](bool isOk) {
        ++calls;
        ok = isOk;
      },
      LoaderMode::Async)
      ->Release();
  StepFrames(30);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(BattleLoaded());
  if (GetParam() == 0.0F) {
    // Disposed while it loaded: it does not hold the scene bundle for ever.
    EXPECT_EQ(AbstractResourceLoader::GetCount<SceneLoader>(), 0);
    EXPECT_EQ(AbstractResourceLoader::GetCount<AssetFileLoader>(), 0);
  } else {
    // After 30 frames the 100 second delay has not run out, so the released loader is still
    // counted.
    EXPECT_EQ(AbstractResourceLoader::GetCount<SceneLoader>(), 1);
  }
}

// The values become the test name suffixes by position: /0 runs with a delay of 100 and /1 with a
// delay of 0.
INSTANTIATE_TEST_SUITE_P(DisposeDelays, ReleasedSceneLoaderTest, testing::Values(100.0F, 0.0F));

}  // namespace
