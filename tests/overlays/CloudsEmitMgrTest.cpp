#include "overlays/CloudsEmitMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "camera/CameraRigScene.h"
#include "core/lua/ScriptFixture.h"

#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using orvessa::CloudsEmitMgr;

// An emitter whose near list holds "A" and "B" and whose far list holds "C", 3 clouds a pool.
class CloudsEmitMgrTest : public orvessa_testing::ScriptFixture {
 protected:
  CloudsEmitMgrTest() {
    emitter_ = camera_test::InstantiateText("Clouds", R"({"format": 1, "root": {"name": "Clouds",
      "components": [{"type": "CloudsEmitMgr", "fields": {"emiteMaxCount": 3,
        "group1": [{"ref": "A"}, {"ref": "B"}], "group2": [{"ref": "C"}]}}],
      "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}})");
    Step();
  }
  // The pooled clouds: clones of the templates, roots of the scene.
  std::vector<engine::SceneObject*> Clouds(const std::string& name) {
    std::vector<engine::SceneObject*> found;
    for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects()) {
      if (root->GetName() == name + "(Clone)") found.push_back(root);
    }
    return found;
  }

  engine::SceneObject* emitter_ = nullptr;
};

TEST_F(CloudsEmitMgrTest, PoolsAreFilledAtStartAndHidingStopsEveryCloud) {
  ASSERT_NE(emitter_, nullptr);
  EXPECT_EQ(Clouds("A").size(), 3u);
  EXPECT_EQ(Clouds("B").size(), 0u) << "the last template of a longer list is never drawn";
  EXPECT_EQ(Clouds("C").size(), 3u) << "a list of one always gives it";
  for (engine::SceneObject* cloud : Clouds("A")) EXPECT_FALSE(cloud->ActiveSelf());

  // Clouds in flight are stopped when the emitter hides.
  for (const char* name : {"A", "C"}) {
    for (engine::SceneObject* cloud : Clouds(name)) cloud->SetActive(true);
  }
  emitter_->GetComponent<CloudsEmitMgr>()->ShowAll(false);
  EXPECT_FALSE(emitter_->ActiveSelf());
  for (const char* name : {"A", "C"}) {
    for (engine::SceneObject* cloud : Clouds(name)) EXPECT_FALSE(cloud->ActiveSelf()) << name;
  }
  emitter_->GetComponent<CloudsEmitMgr>()->ShowAll(true);
  EXPECT_TRUE(emitter_->ActiveSelf());
}

}  // namespace
