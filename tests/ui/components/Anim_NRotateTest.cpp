/*
 * Checks how Anim_NRotate turns its target's local Euler angles: a plain play, a play that goes on
 * from the current angles, and a reset to either end. The fixture makes the component and each
 * test sets its fields before activating the object, because activation can already start the
 * play. Frames are then stepped by hand, 50 to the second, and the angles are read back from the
 * shared target.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/components/Anim_NRotate.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using orvessa::Anim_NRotate;

class Anim_NRotateTest : public orvessa_testing::TweenKindFixture {
 protected:
  Anim_NRotate* MakeRotate() {
    auto* rotate = MakeKind<Anim_NRotate>("Rotate");
    rotate->StartValue = Vector3{0.0f, 0.0f, 0.0f};
    rotate->EndValue = Vector3{0.0f, 0.0f, 90.0f};
    return rotate;
  }
  Vector3 Angles() const { return target_->GetTransform()->LocalEulerAngles(); }
};

TEST_F(Anim_NRotateTest, APlayTurnsFromTheStartToTheEndOverTheDuration) {
  Anim_NRotate* rotate = MakeRotate();
  rotate->Duration = 0.4f;
  // The 30 is neither end of the tween, so reading 0 right after activation shows that the start
  // value is written before any frame runs.
  target_->GetTransform()->SetLocalEulerAngles(Vector3{0.0f, 0.0f, 30.0f});
  rotate->GetSceneObject()->SetActive(true);
  EXPECT_NEAR(Angles().z, 0.0f, 1e-3f);
  StepFrames(10);
  EXPECT_NEAR(Angles().z, 45.0f, 0.1f);
  StepFrames(11);
  EXPECT_NEAR(Angles().z, 90.0f, 1e-3f);
  EXPECT_EQ(rotate->AnimSequence(), nullptr);
}

TEST_F(Anim_NRotateTest, CurrentAsStartRunsTheRemainingPartAndEqualEndsTakeTheWholeTime) {
  struct Case {
    const char* name;
    Vector3 start;
    Vector3 end;
    float tweenSeconds;
  };
  // Current angles (30, 0, 45): half way from x 0 to x 60; with equal x ends nothing divides.
  const Case cases[] = {
      {"HalfWay", {0.0f, 0.0f, 0.0f}, {60.0f, 0.0f, 90.0f}, 0.5f},
      {"EqualX", {30.0f, 0.0f, 0.0f}, {30.0f, 0.0f, 90.0f}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target_->GetTransform()->SetLocalEulerAngles(Vector3{30.0f, 0.0f, 45.0f});
    Anim_NRotate* rotate = MakeRotate();
    rotate->StartValue = c.start;
    rotate->EndValue = c.end;
    // The share still to run is taken from x: going from 30 to 60 out of 0 to 60 is one half, so
    // 0.5 s of the untouched 1 s duration. In both cases z goes on from its current 45 and not
    // from the start value 0.
    rotate->UseCurrentAsStart = true;
    rotate->PlayOnStart = false;
    rotate->GetSceneObject()->SetActive(true);
    rotate->PlayAnim();
    ASSERT_NE(rotate->AnimSequence(), nullptr);
    EXPECT_FLOAT_EQ(rotate->AnimSequence()->Duration(), c.tweenSeconds);
    EXPECT_NEAR(Angles().z, 45.0f, 1e-3f);
    // 0.5 s is 25 frames and 1 s is 50; the extra frame lets the play finish.
    StepFrames(static_cast<int>(c.tweenSeconds * 50.0f) + 1);
    EXPECT_NEAR(Angles().z, 90.0f, 1e-3f);
    // The cases share one target, so the component of this case goes before the next one is made.
    engine::DestroyImmediate(rotate->GetSceneObject());
  }
}

TEST_F(Anim_NRotateTest, ResetValuePutsTheEndsAndWithoutTargetWarns) {
  Anim_NRotate* rotate = MakeRotate();
  rotate->PlayOnStart = false;
  rotate->GetSceneObject()->SetActive(true);
  rotate->ResetValue(true);
  EXPECT_NEAR(Angles().z, 90.0f, 1e-3f);
  rotate->ResetValue(false);
  EXPECT_NEAR(Angles().z, 0.0f, 1e-3f);
  rotate->SetTarget(nullptr);
  // Without a target the call only logs, and the angle stays at the 0 of the reset before it.
  rotate->ResetValue(true);
  EXPECT_TRUE(log_.Contains("Missing Target in ResetValue."));
  EXPECT_NEAR(Angles().z, 0.0f, 1e-3f);
  EXPECT_EQ(rotate->TweenType(), orvessa::TweenHelper::ETweenType::ETT_Rotate);
}

}  // namespace
