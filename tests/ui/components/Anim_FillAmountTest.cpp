/*
 * Checks a fill tween that drives the Image on its target from StartValue to EndValue and shows,
 * then hides, the object in completeRemove. Activating the holder is not enough: the fill starts
 * at BeginFillAmount, so each test calls that after the setup and then steps frames. The expected
 * values rest on frames of 0.02 s, which makes 10 frames half of the 0.4 s Duration. The last test
 * does the same setup from a script.
 */
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "core/settings/TweenHelper.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/components/Anim_FillAmount.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::SceneObject;
using engine::ui::Image;
using orvessa::Anim_FillAmount;
using orvessa::TweenHelper;

class Anim_FillAmountTest : public orvessa_testing::TweenKindFixture {
 protected:
  Anim_FillAmountTest() {
    image_ = target_->AddComponent<Image>();
    // 0.9 lies outside the 0.2 to 0.6 range of the fill, so an untouched image can be told from
    // one whose fill has begun.
    image_->SetFillAmount(0.9f);
    badge_ = SceneObject::Create("Badge");
    badge_->GetTransform()->SetParent(target_->GetTransform(), false);
    // Starts hidden, so that finding it active later proves BeginFillAmount showed it.
    badge_->SetActive(false);
  }
  // The pause flag is static and outlives the fixture; left set, it would hold the tweens of later
  // tests.
  ~Anim_FillAmountTest() override { TweenHelper::IsPaused = false; }

  // The fields are filled in before the object is activated, since activation may already play
  // with them.
  Anim_FillAmount* MakeFill() {
    auto* fill = MakeKind<Anim_FillAmount>("Fill");
    fill->StartValue = 0.2f;
    fill->EndValue = 0.6f;
    fill->Duration = 0.4f;
    fill->completeRemove = badge_;
    fill->GetSceneObject()->SetActive(true);
    return fill;
  }

  Image* image_ = nullptr;
  SceneObject* badge_ = nullptr;
};

TEST_F(Anim_FillAmountTest, AFillRunsOverTheDurationAndHidesItsObjectOnceDone) {
  Anim_FillAmount* fill = MakeFill();
  EXPECT_FLOAT_EQ(image_->GetFillAmount(), 0.9f) << "a play alone fills nothing";
  fill->BeginFillAmount();
  EXPECT_EQ(fill->targetImage.Get(), image_);
  EXPECT_FLOAT_EQ(image_->GetFillAmount(), 0.2f);
  EXPECT_TRUE(badge_->ActiveSelf());
  EXPECT_FLOAT_EQ(fill->timeDuration, 0.4f);
  // 10 frames are 0.2 s of 0.4 s: 0.2 + (0.6 - 0.2) * 0.5 = 0.4.
  StepFrames(10);
  EXPECT_NEAR(image_->GetFillAmount(), 0.4f, 1e-4f);
  EXPECT_TRUE(badge_->ActiveSelf());
  StepFrames(10);
  EXPECT_NEAR(image_->GetFillAmount(), 0.6f, 1e-4f);
  // Two spare frames, because twenty float steps of 0.02 may add up to just under 0.4.
  StepFrames(2);
  EXPECT_FALSE(badge_->ActiveSelf());
  // Done: hidden again every frame.
  badge_->SetActive(true);
  Step();
  EXPECT_FALSE(badge_->ActiveSelf());
  EXPECT_FLOAT_EQ(image_->GetFillAmount(), 0.6f);
}

TEST_F(Anim_FillAmountTest, PausedTweensHoldTheFillAndItIgnoresTheTimedStart) {
  Anim_FillAmount* fill = MakeFill();
  // Set after MakeFill has activated the object, so the wait is armed by the PlayAnim below.
  fill->InvokeTime = 0.1f;
  fill->PlayAnim();
  EXPECT_GT(fill->InvokeTimeEndTick(), 0.0);
  fill->BeginFillAmount();
  StepFrames(5);
  EXPECT_GT(fill->InvokeTimeEndTick(), 0.0) << "its tick runs no timed start";
  TweenHelper::IsPaused = true;
  StepFrames(10);
  // Only the 5 frames before the pause count: 0.1 s, a quarter of the way, gives 0.2 + 0.4 * 0.25
  // = 0.3.
  EXPECT_NEAR(fill->time, 0.1f, 1e-4f);
  EXPECT_NEAR(image_->GetFillAmount(), 0.3f, 1e-4f);
  TweenHelper::IsPaused = false;
  StepFrames(5);
  EXPECT_NEAR(image_->GetFillAmount(), 0.4f, 1e-4f);
}

TEST_F(Anim_FillAmountTest, WithoutAnImageOnlyTheTimeGoesOn) {
  // Goes before the fill is made, so there is no image to find; image_ must not be used after
  // this.
  engine::DestroyImmediate(image_);
  Anim_FillAmount* fill = MakeFill();
  fill->BeginFillAmount();
  EXPECT_EQ(fill->targetImage.Get(), nullptr);
  StepFrames(25);
  EXPECT_GE(fill->time, 0.4f);
  EXPECT_FALSE(badge_->ActiveSelf());
}

using Anim_FillAmountScript = orvessa_testing::ScriptFixture;

TEST_F(Anim_FillAmountScript, AFillIsSetUpAndBegunFromScripts) {
  const auto results = Run(R"(
    local parent = SceneObject.New('Parent')
    local image = parent:AddComponent('Image')
    local holder = SceneObject.New('Holder')
    holder:SetActive(false)
    local fill = Anim_FillAmount.New(holder)
    fill.PlayOnStart = false
    fill.Target = parent.Transform
    fill.StartValue = 0.25
    fill.EndValue = 0.5
    fill.Duration = 2
    holder:SetActive(true)
    fill:BeginFillAmount()
    local values = {image.FillAmount, fill.targetImage == image, fill.timeDuration, fill.time,
                    fill.completeRemove, fill.EndValue}
    fill.time = 3
    local time = fill.time
    Object.DestroyImmediate(holder)
    Object.DestroyImmediate(parent)
    return values[1], values[2], values[3], values[4], values[5], values[6], time
  )");
  // The fifth value is nil, so the script returns each one by index to keep all seven in place.
  // The fractions used are exact in binary, which allows exact comparison.
  ASSERT_EQ(results.size(), 7u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 0.25);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 2.0);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 0.0);
  EXPECT_TRUE(results[4].IsNil());
  EXPECT_DOUBLE_EQ(results[5].AsNumber(), 0.5);
  EXPECT_DOUBLE_EQ(results[6].AsNumber(), 3.0);
}

}  // namespace
