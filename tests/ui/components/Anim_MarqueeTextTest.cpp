/*
 * Checks a marquee that moves the anchored position of its target's RectTransform from startPos to
 * endPos and calls onFinshed at the end. The fixture makes the marquee inactive, each test adjusts
 * it, and activating its object starts the play. Frames last 0.02 s, so the 400 units in 0.4 s
 * come to 20 units a frame. The tests cover a full run, an early stop, a target without a
 * rectangle, a callback that destroys its owner, and the script side.
 */
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/Anim_MarqueeText.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using orvessa::Anim_MarqueeText;

class Anim_MarqueeTextTest : public orvessa_testing::TweenKindFixture {
 protected:
  Anim_MarqueeText* MakeMarquee() {
    auto* marquee = MakeKind<Anim_MarqueeText>("Marquee");
    marquee->startPos = Vector2{300.0f, 5.0f};
    marquee->endPos = Vector2{-100.0f, 5.0f};
    marquee->Duration = 0.4f;
    // Counts in a fixture member, so the count can still be read after the marquee is destroyed.
    marquee->onFinshed = [this] { ++finished_; };
    return marquee;
  }
  int finished_ = 0;
};

TEST_F(Anim_MarqueeTextTest, TheTextMovesAcrossAndFinishesOnce) {
  auto* rect = target_->AddComponent<RectTransform>();
  Anim_MarqueeText* marquee = MakeMarquee();
  marquee->GetSceneObject()->SetActive(true);
  EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, 300.0f);
  // Halfway through the 0.4 s: 300 - 10 * 20 = 100.
  StepFrames(10);
  EXPECT_NEAR(rect->GetAnchoredPosition().x, 100.0f, 0.01f);
  EXPECT_EQ(finished_, 0);
  // One frame more than the remaining ten, so rounding in the summed time can't leave the move
  // unfinished.
  StepFrames(11);
  EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, -100.0f);
  EXPECT_EQ(finished_, 1);
  EXPECT_EQ(marquee->TweenType(), orvessa::TweenHelper::ETweenType::ETT_CustomProp1);
}

TEST_F(Anim_MarqueeTextTest, AStopCompletesTheMoveAndRunsTheFinishOnlyWhenFinishing) {
  struct Case {
    const char* name;
    bool finishLast;
    int finished;
    float x;
  };
  // Both stops come halfway, at x = 100. With FinishLastAnim the text jumps to -100 and the
  // callback runs; without it the text stays at 100 and the callback is not run.
  const Case cases[] = {{"Finishing", true, 1, -100.0f}, {"NotFinishing", false, 0, 100.0f}};
  auto* rect = target_->AddComponent<RectTransform>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    finished_ = 0;
    Anim_MarqueeText* marquee = MakeMarquee();
    marquee->FinishLastAnim = c.finishLast;
    marquee->GetSceneObject()->SetActive(true);
    StepFrames(10);
    marquee->StopAnim();
    EXPECT_EQ(finished_, c.finished);
    EXPECT_NEAR(rect->GetAnchoredPosition().x, c.x, 0.01f);
    // Both cases share one rectangle, so the first marquee has to go before the second is made.
    engine::DestroyImmediate(marquee->GetSceneObject());
  }
}

// The play itself still runs its time and reports its completion; only the move and onFinshed
// depend on the rectangle.
TEST_F(Anim_MarqueeTextTest, WithoutARectangleNothingMovesAndNothingFinishes) {
  Anim_MarqueeText* marquee = MakeMarquee();
  int completions = 0;
  marquee->OnAnimComplete().AddListener([&completions] { ++completions; });
  marquee->GetSceneObject()->SetActive(true);
  // 0.5 s outlasts the play, so the listener has run before the local it captures by reference
  // goes away.
  StepFrames(25);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(finished_, 0);
}

TEST_F(Anim_MarqueeTextTest, AFinishThatDestroysTheComponentIsSafe) {
  target_->AddComponent<RectTransform>();
  Anim_MarqueeText* marquee = MakeMarquee();
  engine::SceneObject* holder = marquee->GetSceneObject();
  marquee->onFinshed = [holder, this] {
    // Counted before the destroy, which may free this lambda together with its captures.
    ++finished_;
    engine::DestroyImmediate(holder);
  };
  holder->SetActive(true);
  StepFrames(25);
  EXPECT_EQ(finished_, 1);
}

using Anim_MarqueeTextScript = orvessa_testing::ScriptFixture;

TEST_F(Anim_MarqueeTextScript, ATickerSetsItUpAndHearsTheFinish) {
  Run(R"(
    parent = SceneObject.New('Ticker')
    rect = parent:AddComponent('RectTransform')
    holder = SceneObject.New('Holder')
    holder.Transform:SetParent(parent.Transform, false)
    holder:SetActive(false)
    marquee = Anim_MarqueeText.New(holder)
    marquee.PlayOnStart = false
    marquee.moveSpeed = 200
    marquee.startPos = Vector2.New(100, 0)
    marquee.endPos = Vector2.New(-100, 0)
    marquee.Duration = (marquee.startPos.x - marquee.endPos.x) / marquee.moveSpeed
    finished = 0
    marquee.onFinshed = function() finished = finished + 1 end
    holder:SetActive(true)
    marquee:PlayAnim()
  )");
  // The Duration works out as (100 - -100) / 200 = 1 s, or 50 frames; two more are spare. The
  // script's variables are global so that the second chunk can reach them.
  StepFrames(52);
  const auto results = Run(R"(
    local x, read = rect.AnchoredPosition.x, marquee.onFinshed
    marquee.onFinshed = nil
    marquee:PlayAnim()
    marquee:StopAnim()
    Object.DestroyImmediate(parent)
    return finished, x, read
  )");
  ASSERT_EQ(results.size(), 3u);
  // Still 1 after the second play was stopped, because onFinshed had been set to nil by then.
  // Reading it gives nil even while a function is set.
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), -100.0);
  EXPECT_TRUE(results[2].IsNil());
}

}  // namespace
