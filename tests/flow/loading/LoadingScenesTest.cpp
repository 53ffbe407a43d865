/*
 * Checks the lifetime of the loading screen and the loading and activation of single scenes. The
 * screen registers itself in its first tick, while the scene calls work without any screen. A load
 * only adds a scene; a separate activation then makes it the active one, switches its root objects
 * and picks its music. That is why the tests step frames until the load callback has run before
 * they activate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadingFixture.h"
#include "flow/loading/Loading.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using orvessa::Loading;

using LoadingScenes = loading_test::LoadingFixture;

// Searches root objects only, the inactive ones included, and gives the first with that name, or
// null when none has it.
engine::SceneObject* RootOf(const std::string& scene, const std::string& root) {
  for (engine::SceneObject* object : engine::SceneManager::GetSceneByName(scene).GetRootObjects()) {
    if (object->GetName() == root) return object;
  }
  return nullptr;
}

TEST_F(LoadingScenes, TheScreenIsKnownFromItsFirstTickUntilItIsDestroyed) {
  engine::SceneObject* object = engine::SceneObject::Create("LoadingScreen");
  auto* screen = object->AddComponent<Loading>();
  EXPECT_EQ(Loading::Instance(), nullptr);
  EXPECT_FALSE(Loading::_instance());
  Step();
  EXPECT_EQ(Loading::Instance(), screen);
  Run("seen = Loading._instance ~= nil and Loading.Instance == Loading._instance");
  EXPECT_TRUE(Global("seen").AsBool()) << "both read as the screen itself";
  Run("hook = Loading.ResetStatics");
  EXPECT_TRUE(Global("hook").IsNil()) << "the test hook is not for scripts";
  // The assignment raises a Lua error; pcall turns that into ok = false, so the chunk still runs
  // to its end.
  Run("ok, refused = pcall(function() Loading._instance = nil end)");
  EXPECT_FALSE(Global("ok").AsBool()) << "read-only";
  EXPECT_EQ(Loading::Instance(), screen);
  // This destruction is deferred, so a frame has to pass before the screen is forgotten.
  engine::Destroy(object);
  Step();
  EXPECT_FALSE(Loading::_instance());
  Run("seen = Loading._instance ~= nil");
  EXPECT_FALSE(Global("seen").AsBool());
}

TEST_F(LoadingScenes, DoSceneLoaderAddsTheSceneAndTellsTheCallback) {
  ASSERT_TRUE(packed_);
  struct Case {
    std::string scene;
    bool added;
  };
  const std::vector<Case> cases = {{"Main", true}, {"FirstScene", true}, {"Nowhere", false}};
  for (const Case& c : cases) {
    int calls = 0;
    // Starts as the opposite of the expected answer, so a callback that never ran cannot pass for
    // a correct one.
    bool ok = !c.added;
    const auto loader = Loading::DoSceneLoader(c.scene, [&](bool isOk) {
      ++calls;
      ok = isOk;
    });
    // A scene that does not exist still gives a loader; the failure arrives through the callback.
    ASSERT_NE(loader, nullptr) << c.scene;
    StepFrames(20);
    EXPECT_EQ(calls, 1) << c.scene;
    EXPECT_EQ(ok, c.added) << c.scene;
    EXPECT_EQ(Loading::IsSceneLoaded(c.scene), c.added) << c.scene;
    // Added beside the running scene, which stays the active one until activated.
    EXPECT_NE(engine::SceneManager::GetActiveScene().GetName(), c.scene);
  }
}

TEST_F(LoadingScenes, ActivatingTakesTheLastOpeningRootsMusicAndSwitchesRootsAndCameras) {
  ASSERT_TRUE(packed_);
  bool added = false;
  Loading::DoSceneLoader("Main", [&added](bool isOk) { added = isOk; });
  StepFrames(20);
  ASSERT_TRUE(added);

  Loading::ActiveScene("Main", true);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Main");
  // "World" and "Camp" both open with music; the later root wins, "Quiet" does not play.
  EXPECT_EQ(Loading::CurrentSceneBGM(), 22);
  Run("bgm = Loading.CurrentSceneBGM()");
  EXPECT_EQ(Global("bgm").AsInteger(), 22);

  Loading::ActiveScene("Main", false);
  // Deactivating clears the music instead of keeping the last number.
  EXPECT_EQ(Loading::CurrentSceneBGM(), 0);
  for (const char* root : {"World", "Camp", "Quiet", "Eye"}) {
    // Asserted first, because the next line would dereference a null root.
    ASSERT_NE(RootOf("Main", root), nullptr) << root;
    EXPECT_FALSE(RootOf("Main", root)->ActiveSelf()) << root;
  }
  // Still the active scene: deactivating makes it active too.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Main");

  Run("Loading.ActiveScene('Main', true)");
  for (const char* root : {"World", "Camp", "Quiet", "Eye"}) {
    EXPECT_TRUE(RootOf("Main", root)->ActiveSelf()) << root;
  }
  EXPECT_EQ(Loading::CurrentSceneBGM(), 22);
}

TEST_F(LoadingScenes, ActivatingASceneThatIsNotLoadedWarnsAndChangesNothing) {
  struct Case {
    std::string scene;
    bool actived;
    bool warns;
  };
  // Only activating warns about a missing scene; deactivating one is silent. Neither changes the
  // active scene.
  const std::vector<Case> cases = {{"Nowhere", true, true}, {"Nowhere", false, false}};
  const engine::Scene before = engine::SceneManager::GetActiveScene();
  for (const Case& c : cases) {
    log_.Clear();
    Loading::ActiveScene(c.scene, c.actived);
    EXPECT_EQ(log_.Contains("[ActiveScene]No scene load, scene:" + c.scene), c.warns) << c.actived;
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), before);
  }
}

}  // namespace
