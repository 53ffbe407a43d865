/*
 * Checks how Anim_NScale scales its target: playing on from the current scale, the delayed pop
 * with its callbacks, and resets with and without a target. The tests turn off the play on start
 * and activate the component first, so that a tween begins only when a test calls PlayAnim or
 * DisplayUIPopAnim. A non-null AnimSequence means that a tween has been built and is still
 * running, and it is null again after completion.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/components/Anim_NScale.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::Vector3;
using orvessa::Anim_NScale;

class Anim_NScaleTest : public orvessa_testing::TweenKindFixture {
 protected:
  Anim_NScale* MakeScale() {
    auto* scale = MakeKind<Anim_NScale>("Scale");
    scale->PlayOnStart = false;
    scale->GetSceneObject()->SetActive(true);
    return scale;
  }
  Vector3 Scale() const { return target_->GetTransform()->LocalScale(); }
};

TEST_F(Anim_NScaleTest, CurrentAsStartRunsTheRemainingPartAndEqualXEndsTakeTheWholeTime) {
  Anim_NScale* scale = MakeScale();
  scale->UseCurrentAsStart = true;
  scale->Duration = 1.0f;
  // Half way from 0 to 1: half the duration is left, and the scale goes on from where it is.
  target_->GetTransform()->SetLocalScale(Vector3{0.5f, 0.5f, 0.5f});
  scale->PlayAnim();
  ASSERT_NE(scale->AnimSequence(), nullptr);
  EXPECT_FLOAT_EQ(scale->AnimSequence()->Duration(), 0.5f);
  // 13 frames are 0.26 s of the 0.5 s, so the scale is 0.5 + 0.5 × 0.52 = 0.76. The next 13 pass
  // the 25 frames the tween needs.
  StepFrames(13);
  EXPECT_NEAR(Scale().y, 0.76f, 1e-3f);
  StepFrames(13);
  EXPECT_FLOAT_EQ(Scale().y, 1.0f);
  EXPECT_EQ(scale->AnimSequence(), nullptr);

  // Equal x ends give nothing to divide by: the whole duration.
  target_->GetTransform()->SetLocalScale(Vector3{0.5f, 0.5f, 0.5f});
  scale->ScaleParam(Vector3{0.5f, 0.0f, 0.0f}, Vector3{0.5f, 1.0f, 1.0f});
  scale->PlayAnim();
  ASSERT_NE(scale->AnimSequence(), nullptr);
  EXPECT_FLOAT_EQ(scale->AnimSequence()->Duration(), 1.0f);
  StepFrames(51);
  EXPECT_FLOAT_EQ(Scale().z, 1.0f);
}

TEST_F(Anim_NScaleTest, ThePopWaitsItsDelayScalesAndRunsBothCallbacksAfterEveryPlay) {
  Anim_NScale* scale = MakeScale();
  std::vector<int> calls;
  scale->OnAnimComplete().AddListener([&calls] { calls.push_back(0); });
  // The arguments are start scale 0.2, end scale 1, a delay of 0.2 s and a tween of 0.3 s. The
  // listener added above pushes 0 and this callback pushes 1, so the order of the two shows in the
  // list.
  scale->DisplayUIPopAnim(
      0.2f, 1.0f, 0.2f, 0.3f, [&calls] { calls.push_back(1); }, lua::LuaFunction());
  // The start scale is set at once; nothing is built until the delay has passed.
  EXPECT_FLOAT_EQ(Scale().x, 0.2f);
  EXPECT_FLOAT_EQ(scale->startValue().z, 0.2f);
  EXPECT_FLOAT_EQ(scale->endValue().z, 1.0f);
  EXPECT_EQ(scale->AnimSequence(), nullptr);
  // The delay takes 10 frames and the eleventh finds the sequence built. The tween's 15 frames and
  // one for completion follow.
  StepFrames(11);
  ASSERT_NE(scale->AnimSequence(), nullptr);
  EXPECT_FLOAT_EQ(scale->AnimSequence()->Duration(), 0.3f);
  EXPECT_TRUE(calls.empty());
  StepFrames(16);
  EXPECT_FLOAT_EQ(Scale().x, 1.0f);
  EXPECT_EQ(calls, (std::vector<int>{0, 1}));
  // The callback stays for later plays.
  scale->InvokeTime = 0.0f;
  scale->PlayAnim();
  StepFrames(16);
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 0, 1}));
  scale->OnAnimComplete().RemoveAllListeners();
}

TEST_F(Anim_NScaleTest, WithoutTargetThePopDoesNothingAndResetValueWarns) {
  Anim_NScale* scale = MakeScale();
  scale->ResetValue(true);
  EXPECT_FLOAT_EQ(Scale().x, 1.0f);
  scale->ResetValue(false);
  EXPECT_FLOAT_EQ(Scale().x, 0.0f);
  scale->SetTarget(nullptr);
  scale->DisplayUIPopAnim(0.5f, 2.0f, 0.0f, 0.3f, nullptr, lua::LuaFunction());
  // The end scale is still 1 and not the 2 passed in: without a target the pop returns before it
  // stores its arguments.
  EXPECT_FLOAT_EQ(scale->EndScale.x, 1.0f);
  EXPECT_EQ(scale->AnimSequence(), nullptr);
  scale->ResetValue(true);
  EXPECT_TRUE(log_.Contains("Missing Target in ResetValue."));
  EXPECT_FLOAT_EQ(Scale().x, 0.0f);
  EXPECT_EQ(scale->TweenType(), orvessa::TweenHelper::ETweenType::ETT_Scale);
}

}  // namespace
