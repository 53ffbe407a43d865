/*
 * Follows scenes through loading, activation, switching and unloading by way of Loading, with real
 * scene bundles and stepped frames. The first test times the script callback against the end of
 * the underlying loader, the second checks which scenes an unload may release, and the third
 * switches back and forth between "Main" and "FirstScene". An unloaded scene goes only after its
 * released loader has been collected, so waiting for that alternates collection with frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadingFixture.h"
#include "device/sound/SoundManager.h"
#include "flow/loading/Loading.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/SceneLoader.h"

namespace {

using orvessa::AbstractResourceLoader;
using orvessa::Loading;
using orvessa::SceneLoader;

class LoadingSceneSwitch : public loading_test::LoadingFixture {
 protected:
  // Leaves no waiting time between the release of a loader and its disposal, so that the frame
  // limit below is enough.
  LoadingSceneSwitch() { AbstractResourceLoader::LoaderDisposeTime = 0.0F; }

  // Steps until the scene has gone (at most 40 frames, collecting released loaders).
  bool StepUntilGone(const std::string& sceneName) {
    // Collection comes before the step, so the frame that follows can carry out what the disposal
    // started. A scene that is already gone costs no frame.
    for (int frame = 0; frame < 40 && Loading::IsSceneLoaded(sceneName); ++frame) {
      CollectAll();
      Step();
    }
    return !Loading::IsSceneLoaded(sceneName);
  }
};

TEST_F(LoadingSceneSwitch, TheScriptLoadAnswersTwoFrameEndsAfterTheLoadEnded) {
  ASSERT_TRUE(packed_);
  struct Case {
    std::string scene;
    bool ok;
  };
  const std::vector<Case> cases = {{"FirstScene", true}, {"Nowhere", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    MakeScreen();
    // This loader stays at 0.5 and never completes, so the tracker can be empty at the end only
    // because the scene load cleared it.
    Run("Loading.AddLoaderBackground(KLuaProgressLoader.Load('waiting/" + c.scene +
        "', nil, function() return 0.5 end, nil, 0))");
    log_.Clear();
    Run("answers = 0; Loading.NewSceneLoader('" + c.scene +
        "', function(ok) answers = answers + 1; answer = ok end)");
    const std::shared_ptr<AbstractResourceLoader> loader =
        AbstractResourceLoader::FindLoader("Scene/" + c.scene + ".scene", "SceneLoader");
    ASSERT_NE(loader, nullptr);
    // Steps are counted from 1; a load that ends inside the call ends in step 0.
    int step = 0;
    // -1 means that the load has not ended, which keeps it apart from step 0, an end inside the
    // call itself.
    int loadEndStep = -1;
    loader->AddCallback(
        [&step, &loadEndStep](bool, const orvessa::LoaderResult&) { loadEndStep = step; });
    int answerStep = -1;
    while (step < 40 && answerStep < 0) {
      // Counted before stepping, because the callback above holds step by reference and must
      // record the number of the frame it runs in.
      ++step;
      Step();
      if (Global("answers").AsInteger() > 0) answerStep = step;
    }
    ASSERT_GE(loadEndStep, 0);
    ASSERT_EQ(Global("answers").AsInteger(), 1);
    // More frames after the answer, to show that it is not given a second time.
    StepFrames(3);
    EXPECT_EQ(Global("answers").AsInteger(), 1);
    EXPECT_EQ(Global("answer").AsBool(), c.ok);
    // Holds for the failed load too: a load that ends in step 0 is answered in step 2.
    EXPECT_EQ(answerStep, loadEndStep + 2);
    EXPECT_EQ(log_.Contains("Scene load " + c.scene + " failed."), !c.ok);
    // Activated only when it was added; the screen's tracked loaders are forgotten either way.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName() == c.scene, c.ok);
    EXPECT_TRUE(Loading::IsLoaderEmpty());
    engine::DestroyImmediate(Loading::Instance()->GetSceneObject());
  }
}

TEST_F(LoadingSceneSwitch, UnloadingReleasesOnlyTheScenesThisClassLoaded) {
  ASSERT_TRUE(packed_);
  // "FirstScene" comes in through the scene loader itself.
  bool firstAdded = false;
  // Holding the loader here keeps a reference that Loading does not own, which the count of 1
  // further down relies on.
  const auto outside = SceneLoader::Load(
      "Scene/FirstScene.scene", [&firstAdded](bool isOk) { firstAdded = isOk; },
      orvessa::LoaderMode::Async);
  Loading::DoSceneLoader("Main", {});
  // Loading a scene twice through this class still holds its loader only once.
  Run("Loading.DoSceneLoader('Main', nil)");
  ASSERT_TRUE(StepUntilLoaded("Main"));
  StepFrames(5);
  ASSERT_TRUE(firstAdded);

  log_.Clear();
  Loading::UnLoadScene("FirstScene");
  // The scene is loaded but not by this class, so the call is silent: neither the warning for a
  // missing scene nor the line for an unload appears.
  EXPECT_FALSE(log_.Contains("[UnLoadScene]"));
  EXPECT_FALSE(log_.Contains("@UnLoadScene"));
  StepFrames(10);
  EXPECT_TRUE(Loading::IsSceneLoaded("FirstScene"));
  EXPECT_EQ(outside->RefCount(), 1);

  // One unload has to be enough after two loads. Had the second load taken another reference, the
  // scene would stay and StepUntilGone would run out of frames.
  Run("Loading.UnLoadScene('Main')");
  EXPECT_TRUE(log_.Contains("@UnLoadScene Main"));
  EXPECT_TRUE(StepUntilGone("Main"));

  // "Main" is unloaded by now and "Nowhere" never was loaded; both get the same warning.
  for (const char* scene : {"Main", "Nowhere"}) {
    log_.Clear();
    Loading::UnLoadScene(scene);
    EXPECT_TRUE(log_.Contains(std::string("[UnLoadScene]No scene load, scene:") + scene));
    EXPECT_FALSE(log_.Contains("@UnLoadScene"));
  }
}

TEST_F(LoadingSceneSwitch, TheFirstSceneAndTheWorldSceneTakeTurns) {
  ASSERT_TRUE(packed_);
  Loading::DoSceneLoader("Main", {});
  Loading::DoSceneLoader("FirstScene", {});
  ASSERT_TRUE(StepUntilLoaded("Main"));
  ASSERT_TRUE(StepUntilLoaded("FirstScene"));
  StepFrames(3);

  Run("Loading.ShowFirstScene()");
  EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Main");  // deactivated last
  for (engine::SceneObject* root : engine::SceneManager::GetSceneByName("Main").GetRootObjects()) {
    EXPECT_FALSE(root->ActiveSelf()) << root->GetName();
  }
  for (engine::SceneObject* root :
       engine::SceneManager::GetSceneByName("FirstScene").GetRootObjects()) {
    EXPECT_TRUE(root->ActiveSelf()) << root->GetName();
  }

  Run("Loading.UnLoadLoadingScene()");
  EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Main");
  // Hiding "Main" had set the music to 0, so 22 shows that the scene was activated again.
  EXPECT_EQ(Loading::CurrentSceneBGM(), 22);
  // The sound manager knows the world scene's listener.
  ASSERT_NE(orvessa::SoundManager::Listener(), nullptr);
  EXPECT_EQ(orvessa::SoundManager::Listener()->GetSceneObject()->GetName(), "Eye");

  Run("Loading.UnLoadFirstScene()");
  EXPECT_TRUE(log_.Contains("@UnLoadScene FirstScene"));
  EXPECT_TRUE(StepUntilGone("FirstScene"));
  EXPECT_TRUE(Loading::IsSceneLoaded("Main"));

  // Switched off first, so that LoadMainScene itself has to bring back the music and the roots.
  Run("Loading.ActiveScene('Main', false); Loading.LoadMainScene()");
  EXPECT_EQ(Loading::CurrentSceneBGM(), 22);
  for (engine::SceneObject* root : engine::SceneManager::GetSceneByName("Main").GetRootObjects()) {
    EXPECT_TRUE(root->ActiveSelf()) << root->GetName();
  }
}

}  // namespace
