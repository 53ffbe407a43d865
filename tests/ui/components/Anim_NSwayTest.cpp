/*
 * Checks that Anim_NSway drives the target's z angle along a cubic Bézier curve through the y
 * values of its first four control points, and sets x and y to zero. Other tests cover too few
 * points, a target destroyed in the middle of a play, and the way the point list passes between
 * scripts and C++. The C++ tests give the points before activation, since activation starts the
 * play. The script test uses the plain script fixture and runs no animation.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/components/Anim_NSway.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using orvessa::Anim_NSway;

class Anim_NSwayTest : public orvessa_testing::TweenKindFixture {
 protected:
  // The list is taken by value and moved into the component, so callers can pass a braced list or
  // a copy of a table row.
  Anim_NSway* MakeSway(std::vector<Vector2> points) {
    auto* sway = MakeKind<Anim_NSway>("Sway");
    sway->controlPoints = std::move(points);
    sway->Duration = 0.4f;
    return sway;
  }
  Vector3 Angles() const { return target_->GetTransform()->LocalEulerAngles(); }
};

TEST_F(Anim_NSwayTest, TheZAngleFollowsTheCurveOfTheFirstFourPoints) {
  // y at t = 0.5: 0.375 × 40 + 0.375 × 40 + 0.125 × 10 = 31.25; at t = 1 the fourth point's
  // 10. The fifth point plays no part.
  Anim_NSway* sway =
      MakeSway({{0.0f, 0.0f}, {0.0f, 40.0f}, {1.0f, 40.0f}, {1.0f, 10.0f}, {2.0f, 90.0f}});
  target_->GetTransform()->SetLocalEulerAngles(Vector3{10.0f, 20.0f, 30.0f});
  sway->GetSceneObject()->SetActive(true);
  EXPECT_NEAR(Angles().x, 0.0f, 1e-3f);
  EXPECT_NEAR(Angles().y, 0.0f, 1e-3f);
  EXPECT_NEAR(Angles().z, 0.0f, 1e-3f);
  // Ten frames of the 0.4 s play give t = 0.5, where the four points weigh 0.125, 0.375, 0.375 and
  // 0.125. The first point has y = 0 and adds nothing.
  StepFrames(10);
  EXPECT_NEAR(Angles().z, 31.25f, 0.01f);
  EXPECT_NEAR(Angles().x, 0.0f, 1e-3f);
  StepFrames(11);
  EXPECT_NEAR(Angles().z, 10.0f, 1e-3f);
  EXPECT_EQ(sway->AnimSequence(), nullptr);
  EXPECT_EQ(sway->TweenType(), orvessa::TweenHelper::ETweenType::ETT_Rotate);
}

TEST_F(Anim_NSwayTest, FewerThanFourPointsWarnAndLeaveTheTargetAlone) {
  const std::vector<std::vector<Vector2>> lists = {{}, {{0.0f, 0.0f}, {0.5f, 20.0f}, {1.0f, 0.0f}}};
  for (const std::vector<Vector2>& points : lists) {
    SCOPED_TRACE(points.size());
    // An angle of 30 differs from the 0 that a normal play would write first, so any write to the
    // target would show.
    target_->GetTransform()->SetLocalEulerAngles(Vector3{0.0f, 0.0f, 30.0f});
    Anim_NSway* sway = MakeSway(points);
    int completions = 0;
    sway->OnAnimComplete().AddListener([&completions] { ++completions; });
    sway->GetSceneObject()->SetActive(true);
    // Three frames are far fewer than the 20 of a full play: with too few points the completion
    // comes almost at once.
    StepFrames(3);
    EXPECT_TRUE(log_.Contains("needs 4 control points"));
    EXPECT_NEAR(Angles().z, 30.0f, 1e-3f);
    EXPECT_EQ(completions, 1) << "the empty play still completes";
    engine::DestroyImmediate(sway->GetSceneObject());
  }
}

TEST_F(Anim_NSwayTest, ATargetDestroyedDuringThePlayEndsIt) {
  engine::SceneObject* swung = engine::SceneObject::Create("Swung");
  Anim_NSway* sway = MakeSway({{0.0f, 0.0f}, {0.0f, 40.0f}, {1.0f, 40.0f}, {1.0f, 10.0f}});
  sway->SetTarget(swung->GetTransform());
  sway->GetSceneObject()->SetActive(true);
  // Five of the 20 frames have run, so the tween is still under way when its target goes. The 20
  // frames after it must run without the target and leave no sequence behind.
  StepFrames(5);
  engine::DestroyImmediate(swung);
  StepFrames(20);
  EXPECT_EQ(sway->AnimSequence(), nullptr);
}

using Anim_NSwayScript = orvessa_testing::ScriptFixture;

TEST_F(Anim_NSwayScript, ControlPointsCrossAsArraysOfPoints) {
  // Points may be plain tables with x and y or Vector2 values. The script changes x in the list it
  // read and then reads the property again, which still gives 0.
  const auto results = Run(R"(
    local holder = SceneObject.New('Holder')
    holder:SetActive(false)
    local sway = Anim_NSway.New(holder)
    sway.controlPoints = {{x = 0, y = 1}, {x = 2, y = 3}, Vector2.New(4, 5)}
    local points = sway.controlPoints
    points[1].x = 9
    local again = sway.controlPoints
    Object.DestroyImmediate(holder)
    return #again, again[1].x, again[2].y, again[3].x
  )");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].AsInteger(), 3);
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), 0.0) << "a read is a copy";
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 3.0);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 4.0);
}

}  // namespace
