/*
 * Checks loading, replacing, keeping and unloading scenes through SceneManager's static functions,
 * at once and over several frames. The fixture registers scenes as builder callbacks; a load runs
 * the builder on the new scene, and the builder's result decides whether the load succeeds.
 * Handles, scene counts and lookups by object name then show which scenes are there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "support/PlayerFixture.h"

using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using engine::SceneObject;

namespace {

// Scenes built in code: each makes one root object named after the scene.
class SceneManagerTest : public testing_support::PlayerFixture {
 protected:
  SceneManagerTest() {
    for (const char* name : {"Alpha", "Beta"}) {
      SceneManager::RegisterScene(
          std::string("Scenes/") + name + ".scene.json",
          [name](Scene target) {
            // Made detached and then moved, so the root lands in the scene being built, whichever
            // scene is active at that time.
            SceneObject* root = SceneObject::CreateDetached(name);
            SceneManager::MoveObjectToScene(root, target);
            return true;
          },
          true);
    }
    SceneManager::RegisterScene("Scenes/Broken.scene.json", [](Scene) { return false; });
  }
};

TEST_F(SceneManagerTest, SingleLoadReplacesAdditiveLoadAdds) {
  Scene alpha = SceneManager::LoadScene("Alpha");
  ASSERT_TRUE(alpha.IsValid());
  EXPECT_EQ(SceneManager::GetActiveScene(), alpha);
  // Alpha is registered first, hence index 0.
  EXPECT_EQ(alpha.BuildIndex(), 0);
  EXPECT_EQ(SceneManager::SceneCount(), 1);  // "Untitled" went

  // A scene can be named by its short name, as with "Alpha" above, or by its full registered path.
  Scene beta = SceneManager::LoadScene("Scenes/Beta.scene.json", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene(), alpha);  // additive loads do not take over
  EXPECT_NE(SceneObject::Find("Beta"), nullptr);

  ASSERT_TRUE(SceneManager::SetActiveScene(beta));
  // New objects go into the active scene, so switching it redirects Create.
  EXPECT_EQ(SceneObject::Create("made")->GetScene(), beta);

  SceneManager::LoadScene("Alpha");
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_EQ(SceneObject::Find("Beta"), nullptr);
  // A Scene handle does not keep its scene alive; it turns invalid once the scene is unloaded.
  EXPECT_FALSE(beta.IsValid());
}

TEST_F(SceneManagerTest, ObjectsKeptAcrossLoadsSurvive) {
  SceneManager::LoadScene("Alpha");
  SceneObject* keeper = SceneObject::Create("keeper");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform()->SetParent(keeper->GetTransform());
  SceneManager::KeepAcrossSceneLoads(child);  // moves its root
  SceneManager::LoadScene("Beta");
  EXPECT_EQ(SceneObject::Find("keeper/child"), child);
  // The kept objects live in a scene of their own that SceneCount leaves out: one scene is counted
  // although the keeper's scene is not the active one.
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_NE(SceneManager::GetActiveScene(), keeper->GetScene());
}

TEST_F(SceneManagerTest, AsyncLoadWaitsForActivation) {
  auto operation = SceneManager::LoadSceneAsync("Alpha", LoadSceneMode::Additive);
  ASSERT_TRUE(operation);
  // Set before the first frame step, so the load cannot complete early. Progress then rests at 0.9
  // and the scene's root object does not exist yet.
  operation->activateWhenLoaded = false;
  StepFrames(3);
  EXPECT_FALSE(operation->IsDone());
  EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
  EXPECT_EQ(SceneObject::Find("Alpha"), nullptr);
  operation->activateWhenLoaded = true;
  Step();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_NE(SceneObject::Find("Alpha"), nullptr);
}

TEST_F(SceneManagerTest, AsyncUnloadAndItsRefusals) {
  SceneManager::LoadScene("Alpha");
  // A second scene is needed, since unloading the last one is refused, as checked further down.
  Scene beta = SceneManager::LoadScene("Beta", LoadSceneMode::Additive);
  auto operation = SceneManager::UnloadSceneAsync(beta);
  ASSERT_TRUE(operation);
  EXPECT_TRUE(beta.IsValid());  // on a later frame
  Step();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_FALSE(beta.IsValid());
  EXPECT_EQ(SceneObject::Find("Beta"), nullptr);

  // Drops earlier lines so that the count below covers just the two refusals, one error for each.
  log_.Clear();
  EXPECT_EQ(SceneManager::UnloadSceneAsync("Alpha"), nullptr);  // the last scene stays
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(log_.Errors().size(), 2u);
}

TEST_F(SceneManagerTest, AFailedBuildLeavesNoScene) {
  const int before = SceneManager::SceneCount();
  EXPECT_FALSE(SceneManager::LoadScene("Broken", LoadSceneMode::Additive).IsValid());
  // This load uses the default mode, which replaces scenes. The unchanged count shows that an
  // unknown name does not cost the scenes already loaded.
  EXPECT_FALSE(SceneManager::LoadScene("Missing").IsValid());
  EXPECT_EQ(SceneManager::SceneCount(), before);
  EXPECT_TRUE(log_.Contains("Missing"));
}

TEST_F(SceneManagerTest, LoadAndUnloadSignals) {
  std::vector<std::string> seen;
  const int loaded = SceneManager::SceneLoaded().Add(
      [&](Scene scene, LoadSceneMode) { seen.push_back("loaded " + scene.GetName()); });
  const int unloaded =
      SceneManager::SceneUnloaded().Add([&](Scene) { seen.push_back("unloaded"); });
  SceneManager::LoadScene("Alpha");
  // The scene being replaced reports its unload before the new one reports that it is loaded.
  EXPECT_THAT(seen, testing::ElementsAre("unloaded", "loaded Alpha"));
  // The player's shutdown unloads too; `seen` is gone by then.
  SceneManager::SceneLoaded().Remove(loaded);
  SceneManager::SceneUnloaded().Remove(unloaded);
}

}  // namespace
