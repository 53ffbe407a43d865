#include "overlays/ShadowHelper.h"

#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "overlays/HelperTemplate.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace {

using engine::Vector3;
using orvessa::ShadowHelper;

// A unit with its blob shadow as a child lying on the ground at height 0.5, shrinking over
// 12 units of height.
class ShadowHelperTest : public orvessa_testing::ScriptFixture {
 protected:
  ShadowHelperTest() {
    unit_ = overlays_test::InstantiateRoot(R"({"name": "Unit", "children": [{"name": "Shadow",
      "components": [{"type": "ShadowHelper", "fields": {"shadowHeight": 0.5}}]}]})");
    shadow_ = unit_ ? unit_->GetTransform()->Find("Shadow") : nullptr;
  }

  engine::SceneObject* unit_ = nullptr;
  engine::Transform* shadow_ = nullptr;
};

// The shadow lies on the ground under the unit and is 1 there, 0.625 at half the range (6 of
// 12 above), 0.25 from the whole range up; below the ground it stays 1.
TEST_F(ShadowHelperTest, LiesOnTheGroundUnderTheUnitAndShrinksWithItsHeight) {
  ASSERT_NE(shadow_, nullptr);
  const struct {
    float height;
    float scale;
  } cases[] = {{0.5f, 1.0f}, {6.5f, 0.625f}, {12.5f, 0.25f}, {40.0f, 0.25f}, {-3.0f, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    unit_->GetTransform()->SetPosition(Vector3(4.0f, c.height, -2.0f));
    Step();
    const Vector3 position = shadow_->Position();
    EXPECT_NEAR(position.x, 4.0f, 1e-4f);
    EXPECT_NEAR(position.y, 0.5f, 1e-4f);
    EXPECT_NEAR(position.z, -2.0f, 1e-4f);
    EXPECT_NEAR(shadow_->LocalScale().x, c.scale, 1e-5f);
    EXPECT_NEAR(shadow_->LocalScale().y, c.scale, 1e-5f);
    EXPECT_NEAR(shadow_->LocalScale().z, c.scale, 1e-5f);
  }
}

// The scale is written only when the unit's height changed: a scale set by someone else stays
// while the unit moves level, and the next climb rescales.
TEST_F(ShadowHelperTest, RescalesOnlyWhenTheHeightChanges) {
  ASSERT_NE(shadow_, nullptr);
  unit_->GetTransform()->SetPosition(Vector3(0.0f, 6.5f, 0.0f));
  Step();
  shadow_->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
  unit_->GetTransform()->SetPosition(Vector3(9.0f, 6.5f, 1.0f));
  Step();
  EXPECT_EQ(shadow_->LocalScale().x, 2.0f);
  EXPECT_NEAR(shadow_->Position().x, 9.0f, 1e-4f);
  unit_->GetTransform()->SetPosition(Vector3(9.0f, 12.5f, 1.0f));
  Step();
  EXPECT_NEAR(shadow_->LocalScale().x, 0.25f, 1e-5f);
}

// The settings from the template and the scripts: a follow node other than the parent, its own
// x and z kept, a range below 1 raised to 1, the shrinking switched off by EnableClampGround.
TEST_F(ShadowHelperTest, SettingsFromTheTemplateAndTheScripts) {
  engine::SceneObject* scene = overlays_test::InstantiateRoot(R"({"name": "Field", "children": [
    {"name": "Rider", "transform": {"position": [10, 0.5, 10]}},
    {"name": "Mark", "transform": {"position": [3, 2, -1]}, "components": [{"type": "ShadowHelper",
      "fields": {"followNode": {"ref": "Rider"}, "useFollowXZ": false, "minScaleDelta": 0.25}}]}]})");
  ASSERT_NE(scene, nullptr);
  engine::Transform* rider = scene->GetTransform()->Find("Rider");
  engine::Transform* mark = scene->GetTransform()->Find("Mark");
  Step();
  EXPECT_NEAR(mark->Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(mark->Position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(mark->Position().z, -1.0f, 1e-4f);
  EXPECT_EQ(mark->GetSceneObject()->GetComponent<ShadowHelper>()->minScaleDelta, 1.0f);
  EXPECT_NEAR(mark->LocalScale().x, 0.625f, 1e-5f);  // 0.5 above over a range of 1

  state_.SetGlobal("Mark", lua::Value(mark->GetSceneObject()));
  const auto values = Run(R"(
    local shadow = Mark:GetComponent("ShadowHelper")
    shadow.EnableClampGround = false
    return ShadowHelper.ShadowScaleInHeight, shadow.EnableClampGround)");
  EXPECT_NEAR(values.at(0).AsNumber(), 0.25, 1e-6);
  EXPECT_TRUE(values.at(1).IsNil());
  rider->SetPosition(Vector3(10.0f, 30.0f, 10.0f));
  Step();
  EXPECT_NEAR(mark->LocalScale().x, 0.625f, 1e-5f) << "rescaled with the shrinking off";
}

// Without a follow node (a shadow at the root) the step does nothing.
TEST_F(ShadowHelperTest, WithoutAFollowNodeNothingMoves) {
  engine::SceneObject* lone = overlays_test::InstantiateRoot(
      R"({"name": "Lone", "transform": {"position": [1, 5, 1]},
          "components": [{"type": "ShadowHelper", "fields": {"shadowHeight": 0}}]})");
  ASSERT_NE(lone, nullptr);
  StepFrames(2);
  EXPECT_NEAR(lone->GetTransform()->Position().y, 5.0f, 1e-4f);
  EXPECT_EQ(lone->GetTransform()->LocalScale().x, 1.0f);
}

}  // namespace
