#include <gtest/gtest.h>

#include <string>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/components/MarqueeHelper.h"

namespace {

using engine::SceneObject;
using orvessa::MarqueeHelper;

// An older ticker "Old": a text of size 20 (10 units a character) on the ticker's own object,
// a scroll area 100 wide, 100 units a second, and a background "Bar".
class MarqueeHelperTest : public orvessa_testing::ScriptFixture {
 protected:
  MarqueeHelperTest() {
    ticker_ = Make("Old");
    ticker_->AddComponent<engine::ui::RectTransform>();
    text_ = ticker_->AddComponent<engine::ui::Text>();
    text_->SetFontSize(20);
    bar_ = SceneObject::Create("Bar");
    bar_->SetActive(false);
    helper_ = ticker_->AddComponent<MarqueeHelper>();
    helper_->bgObj = bar_;
  }
  float X() const { return ticker_->GetTransform()->LocalPosition().x; }
  // The waiting texts as a script reads them, joined by spaces; "nil" without a queue.
  std::string Queue() {
    return Run(R"(
      local queue = Old:GetComponent('MarqueeHelper').pmdQueue
      return queue and table.concat(queue, ' ') or 'nil'
    )")[0]
        .AsString();
  }

  SceneObject* ticker_ = nullptr;
  SceneObject* bar_ = nullptr;
  engine::ui::Text* text_ = nullptr;
  MarqueeHelper* helper_ = nullptr;
};

TEST_F(MarqueeHelperTest, EachPassRunsFromHalfTheAreaRightToPastItsLeftEnd) {
  struct Case {
    const char* name;
    int loopTimes;
    // Frames after the message is added, and what is seen then.
    int frames;
    float x;
    const char* text;
    bool running;
  };
  // A 50-unit text: each pass goes from 50 to -(50 + 50) = -100 in (100 + 2 x 50) / 100 = 2 s.
  // Where a pass ends and the next step begins, the routine may take one frame more (1.5 units).
  const Case cases[] = {
      {"OnePassHalfWay", 1, 50, -25.0f, "ABCDE", true},
      {"OnePassDone", 1, 100, -100.0f, "ABCDE", true},
      {"OnePassThenEmpty", 1, 104, -100.0f, "", false},
      {"SecondPassAQuarterIn", 2, 125, 12.5f, "ABCDE", true},
      {"TwoPassesThenEmpty", 2, 206, -100.0f, "", false},
      {"NoPassesStill", 0, 0, 0.0f, "ABCDE", true},
      {"NoPassesNextFrame", 0, 2, 0.0f, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ticker_->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    helper_->loopTimes = c.loopTimes;
    Run("Old:GetComponent('MarqueeHelper'):AddMessage('ABCDE', true)");
    StepFrames(c.frames);
    EXPECT_NEAR(X(), c.x, 1.6f);
    EXPECT_EQ(text_->GetText(), c.text);
    EXPECT_EQ(helper_->isEnd, c.running);
    // An active ticker starts at once and leaves its background alone.
    EXPECT_FALSE(bar_->ActiveSelf());
    helper_->ClearAllMessage();
    StepFrames(3);
  }
}

TEST_F(MarqueeHelperTest, MessagesQueueBehindTheRunningOneAndClearingStopsAll) {
  helper_->AddMessage("ABCDE", false);
  helper_->AddMessage("XY", false);
  helper_->AddMessage("Q", false);
  // The first one runs at once; the others wait in order.
  EXPECT_EQ(Queue(), "XY Q");
  // A copy: changing it leaves the ticker's queue alone.
  Run("table.remove(Old:GetComponent('MarqueeHelper').pmdQueue, 1)");
  EXPECT_EQ(Queue(), "XY Q");
  StepFrames(103);
  // The second message (20 units): from 50 to -70 in (100 + 40) / 100 = 1.4 s, begun a frame
  // or two ago.
  EXPECT_EQ(text_->GetText(), "XY");
  StepFrames(34);
  EXPECT_NEAR(X(), 50.0f - 120.0f * 0.5f, 3.5f);
  helper_->deFaultPosX = 7.0f;
  EXPECT_EQ(Queue(), "Q");
  helper_->ClearAllMessage();
  EXPECT_EQ(Queue(), "");
  EXPECT_FALSE(helper_->isEnd);
  EXPECT_FLOAT_EQ(X(), 7.0f);
  StepFrames(60);
  EXPECT_FLOAT_EQ(X(), 7.0f);
  EXPECT_EQ(text_->GetText(), "XY");
}

TEST_F(MarqueeHelperTest, AnAwayTickerWaitsShowingItsBackgroundAndResumesWhenEnabled) {
  // A ticker that has not woken has no queue yet.
  EXPECT_TRUE(Run(R"(
    local away = SceneObject.New('Away')
    away:SetActive(false)
    return away:AddComponent('MarqueeHelper').pmdQueue == nil
  )")[0]
                  .AsBool());
  ticker_->SetActive(false);
  helper_->AddMessage("ABCDE", false);
  helper_->AddMessage("XY", false);
  EXPECT_TRUE(bar_->ActiveSelf());
  EXPECT_TRUE(helper_->restarCoroutine);
  EXPECT_TRUE(helper_->isBeStop);
  EXPECT_EQ(text_->GetText(), "");
  ticker_->SetActive(true);
  EXPECT_FALSE(helper_->restarCoroutine);
  EXPECT_EQ(text_->GetText(), "ABCDE");

  // Put away mid-pass: the pass tween goes on, and its end finds a message waiting.
  StepFrames(10);
  ticker_->SetActive(false);
  EXPECT_TRUE(helper_->isBeStop);
  StepFrames(100);
  EXPECT_TRUE(helper_->restarCoroutine);
  bar_->SetActive(false);
  ticker_->SetActive(true);
  EXPECT_FALSE(helper_->restarCoroutine);
  EXPECT_TRUE(bar_->ActiveSelf());
  EXPECT_EQ(text_->GetText(), "XY");
  StepFrames(80);
  EXPECT_EQ(text_->GetText(), "");
  EXPECT_FALSE(helper_->isEnd);
  EXPECT_FALSE(bar_->ActiveSelf());
}

}  // namespace
