#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "overlays/AnimS_FadeSimple.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "world/objects/ProceduralLua.h"

// The scene object helpers of scripted streamed objects on a running player: box colliders
// and fades through the map objects' fader.

namespace {

using orvessa::AnimS_FadeSimple;
using orvessa::ProceduralLua;

class ProceduralLuaSceneTest : public orvessa_testing::ScriptFixture {
 protected:
  // A callback that keeps the objects it is given.
  ProceduralLua::FadeEndCall Keep() {
    return [this](engine::SceneObject* ob) { ended_.push_back(ob); };
  }

  std::shared_ptr<ProceduralLua> object_ = std::make_shared<ProceduralLua>();
  std::vector<engine::SceneObject*> ended_;
};

TEST_F(ProceduralLuaSceneTest, EnableBoxColliderReachesInactiveChildrenAndOnlyBoxes) {
  engine::SceneObject* root = Make("Root");
  engine::SceneObject* hidden = Make("Hidden", root);
  hidden->SetActive(false);
  auto* own = root->AddComponent<engine::BoxCollider>();
  auto* inner = hidden->AddComponent<engine::BoxCollider>();
  auto* sphere = hidden->AddComponent<engine::SphereCollider>();
  object_->EnableBoxCollider(root, false);
  EXPECT_FALSE(own->IsEnabled());
  EXPECT_FALSE(inner->IsEnabled());
  EXPECT_TRUE(sphere->IsEnabled());
  object_->EnableBoxCollider(root, true);
  EXPECT_TRUE(inner->IsEnabled());
  object_->EnableBoxCollider(nullptr, true);
}

TEST_F(ProceduralLuaSceneTest, FadeInCallsBackWhenTheFadeEndsOrAtOnceWithoutAFader) {
  engine::SceneObject* plain = Make("Plain");
  object_->FadeIn(plain, true, Keep());
  EXPECT_EQ(ended_, std::vector<engine::SceneObject*>{plain});
  object_->FadeIn(plain, false, nullptr);

  ended_.clear();
  engine::SceneObject* faded = Make("Faded");
  auto* fade = faded->AddComponent<AnimS_FadeSimple>();
  fade->_fadeInTimeout = 0.1f;
  object_->FadeIn(faded, true, Keep());
  // A second fade replaces the first one's callback.
  object_->FadeIn(faded, false, Keep());
  EXPECT_TRUE(ended_.empty());
  ASSERT_TRUE(StepUntil([&] { return !ended_.empty(); }));
  StepFrames(10);
  EXPECT_EQ(ended_, std::vector<engine::SceneObject*>{faded});
}

TEST_F(ProceduralLuaSceneTest, AGenerationStartedFromAScriptRunsOnTheSharedHost) {
  const std::vector<lua::Value> got = Run(R"(
    local city = ProceduralCity.New()
    local handle = city:Generate()
    return handle, city.IsNeedUpate
  )");
  ASSERT_EQ(got.size(), 2U);
  EXPECT_GT(got[0].AsInteger(), 0) << "the routine's handle";
  // The city's generation is one step, run as the routine starts: without its root template it
  // reports the missing template and keeps asking for generation.
  EXPECT_TRUE(got[1].AsBool());
  EXPECT_TRUE(log_.Contains("the city root template"));
  StepFrames(2);
}

}  // namespace
