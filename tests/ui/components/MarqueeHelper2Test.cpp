#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_MarqueeText.h"
#include "ui/components/Anim_NScale.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/MarqueeHelper2.h"

namespace {

using engine::SceneObject;
using engine::ui::RectTransform;
using engine::ui::Text;
using orvessa::MarqueeHelper2;

// A ticker "News" whose clipping area "Area" is 800 wide. The slot template is a text of size
// 20 (10 units a character) sized to its content, anchored and pivoted at the area's left edge,
// moving at 400 units a second (8 a frame). The background is a widget on the ticker whose
// fade-in member targets "Back". Scripts add through the toolkit.
class MarqueeHelper2Test : public orvessa_testing::ScriptFixture {
 protected:
  static constexpr float kWidth = 800.0f;

  MarqueeHelper2Test() {
    ticker_ = Make("News");
    SceneObject* area = SceneObject::Create("Area");
    area->GetTransform()->SetParent(ticker_->GetTransform(), false);
    area_ = area->AddComponent<RectTransform>();
    area_->SetSizeDelta({kWidth, 40.0f});

    item_ = SceneObject::Create("Item");
    item_->GetTransform()->SetParent(area->GetTransform(), false);
    auto* rect = item_->AddComponent<RectTransform>();
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({0.0f, 0.5f});
    rect->SetPivot({0.0f, 0.5f});
    auto* text = item_->AddComponent<Text>();
    text->SetFontSize(20);
    item_->AddComponent<engine::ui::ContentSizeFitter>()->SetHorizontalFit(
        engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    move_ = item_->AddComponent<orvessa::Anim_MarqueeText>();
    move_->PlayOnStart = false;
    move_->moveSpeed = 400.0f;
    move_->SetTarget(item_->GetTransform());

    back_ = SceneObject::Create("Back");
    back_->GetTransform()->SetParent(ticker_->GetTransform(), false);
    SceneObject* backFx = SceneObject::Create("BackFx");
    backFx->GetTransform()->SetParent(ticker_->GetTransform(), false);
    auto* pop = backFx->AddComponent<orvessa::Anim_NScale>();
    pop->PlayOnStart = false;
    pop->SetTarget(back_->GetTransform());
    widget_ = ticker_->AddComponent<orvessa::Anim_Widget>();
    widget_->fadeInArray.emplace_back(pop);
    widget_->fadeOutArray.emplace_back(pop);

    helper_ = ticker_->AddComponent<MarqueeHelper2>();
    helper_->itemTemplate = text;
    helper_->clonedParent = area_;
    helper_->background = widget_;
  }

  // The first frame makes the slots; the ticker is then put away, as a window does, so that
  // the first message opens it.
  void StartClosed() {
    Step();
    ticker_->SetActive(false);
  }

  void Add(const std::string& text, int loop, const std::string& shown = "nil") {
    Run("KEGUITools.AddMarqueeMsg(News, '" + text + "', Color.New(1, 1, 1, 1), " + shown + ", " +
        std::to_string(loop) + ")");
  }

  // The slots: every child of the area but the template.
  std::vector<Text*> Slots() const {
    std::vector<Text*> slots;
    for (int i = 0; i < area_->GetTransform()->ChildCount(); ++i) {
      SceneObject* child = area_->GetTransform()->GetChild(i)->GetSceneObject();
      if (child != item_) slots.push_back(child->GetComponent<Text>());
    }
    return slots;
  }
  static RectTransform* RectOf(Text* text) {
    return text->GetSceneObject()->GetComponent<RectTransform>();
  }
  static float Tail(Text* text) {
    RectTransform* rect = RectOf(text);
    return rect->GetAnchoredPosition().x + rect->GetRect().width;
  }

  // One showing as the screen tells it: the slot whose text came up, and how far the tail of
  // the text started before it stood from the start line just before (the whole width when
  // none was started before).
  struct Start {
    std::string text;
    size_t slot;
    float gap;
  };

  // Steps frames, noting each text that comes up and the most texts up at once.
  void Watch(int frames) {
    std::vector<Text*> slots = Slots();
    up_.resize(slots.size(), false);
    for (int f = 0; f < frames; ++f) {
      std::vector<float> tails;
      tails.reserve(slots.size());
      for (Text* slot : slots) tails.push_back(Tail(slot));
      Step();
      int busy = 0;
      for (size_t i = 0; i < slots.size(); ++i) {
        const bool up = slots[i]->GetSceneObject()->ActiveSelf();
        busy += up ? 1 : 0;
        if (up && !up_[i]) {
          const float gap = last_ < 0 ? kWidth : kWidth - tails[static_cast<size_t>(last_)];
          starts_.push_back(Start{slots[i]->GetText(), i, gap});
          last_ = static_cast<int>(i);
        }
        up_[i] = up;
      }
      mostBusy_ = std::max(mostBusy_, busy);
    }
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const Start& start : starts_) texts.push_back(start.text);
    return texts;
  }
  static int Frames(double seconds) { return static_cast<int>(std::lround(seconds * 50.0)); }

  SceneObject* ticker_ = nullptr;
  SceneObject* item_ = nullptr;
  SceneObject* back_ = nullptr;
  RectTransform* area_ = nullptr;
  orvessa::Anim_MarqueeText* move_ = nullptr;
  orvessa::Anim_Widget* widget_ = nullptr;
  MarqueeHelper2* helper_ = nullptr;
  std::vector<bool> up_;
  std::vector<Start> starts_;
  int last_ = -1;
  int mostBusy_ = 0;
};

TEST_F(MarqueeHelper2Test, FiveMessagesRunAcrossFourSlotsAQuarterOfTheWidthApart) {
  StartClosed();
  ASSERT_EQ(Slots().size(), 4u);
  EXPECT_FALSE(item_->ActiveSelf());
  EXPECT_FALSE(back_->ActiveSelf());
  for (const char* text : {"M1", "M2", "M3", "M4", "M5"}) Add(text, 1);
  EXPECT_TRUE(ticker_->ActiveSelf());
  Watch(1);
  EXPECT_TRUE(back_->ActiveSelf());
  EXPECT_EQ(widget_->LastPlayOpt(), 1);
  Text* first = Slots()[0];
  EXPECT_EQ(RectOf(first)->GetRect().width, 20.0f);
  EXPECT_EQ(move_->moveSpeed, 400.0f);
  auto* firstMove = first->GetSceneObject()->GetComponent<orvessa::Anim_MarqueeText>();
  EXPECT_EQ(firstMove->startPos.x, kWidth);
  EXPECT_EQ(firstMove->endPos.x, -20.0f);
  EXPECT_FLOAT_EQ(firstMove->Duration, (kWidth + 20.0f) / 400.0f);

  Watch(Frames(5.0));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"M1", "M2", "M3", "M4", "M5"}));
  // Each text starts once the one before has left more than 200 units free behind it, within
  // the one frame (8 units) the ticker needs to see it.
  for (size_t i = 1; i < starts_.size(); ++i) {
    SCOPED_TRACE(starts_[i].text);
    EXPECT_GT(starts_[i].gap, 200.0f);
    EXPECT_LE(starts_[i].gap, 208.0f);
  }
  EXPECT_EQ(mostBusy_, 4);
  // The fifth took the first slot to come free.
  EXPECT_EQ(starts_[4].slot, 0u);
  // Every text has crossed and gone; the background has faded out.
  for (Text* slot : Slots()) EXPECT_FALSE(slot->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(widget_->LastPlayOpt(), 2);
}

TEST_F(MarqueeHelper2Test, ShowingsOfSeveralMessagesInterleave) {
  struct Case {
    const char* name;
    // Frames to wait before the second message is added.
    int secondAfter;
    int firstLoop;
    std::vector<std::string> shown;
  };
  // A with 2 and B with 1 added together queue A0, B0, A1; B added while A's first of three is
  // on screen queues ahead of A's second: B0, A1, A2.
  const Case cases[] = {{"TogetherAB", 0, 2, {"A", "B", "A"}},
                        {"BDuringAFirst", 5, 3, {"A", "B", "A", "A"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    starts_.clear();
    last_ = -1;
    up_.clear();
    Run("shownA, shownB = 0, 0");
    StartClosed();
    Add("A", c.firstLoop, "function() shownA = shownA + 1 end");
    Watch(c.secondAfter);
    Add("B", 1, "function() shownB = shownB + 1 end");
    Watch(Frames(5.0));
    EXPECT_EQ(Shown(), c.shown);
    const auto counts = Run("return shownA, shownB");
    EXPECT_EQ(counts[0].AsInteger(), 1);
    EXPECT_EQ(counts[1].AsInteger(), 1);
  }
}

TEST_F(MarqueeHelper2Test, ARebuildAfterAFinishedShowingStillGivesEveryShowingAskedFor) {
  // One slot: A0 runs while B0 and A1 wait; A0 finishes and B0 runs; C then comes in, and the
  // rebuilt queue must still hold A's second showing.
  helper_->itemCount = 1;
  StartClosed();
  Add("A", 2);
  Add("B", 1);
  Watch(Frames(2.3));
  ASSERT_EQ(Shown(), (std::vector<std::string>{"A", "B"}));
  Add("C", 1);
  Watch(Frames(7.0));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B", "C", "A"}));
}

TEST_F(MarqueeHelper2Test, TheTickerClosesTwentySecondsAfterTheLastStartEvenMidText) {
  // At 40 units a second a text needs more than 20 s to cross the 800 units.
  move_->moveSpeed = 40.0f;
  StartClosed();
  Add("Long", 1);
  Watch(Frames(20.0) - 2);
  Text* slot = Slots()[0];
  EXPECT_TRUE(ticker_->ActiveSelf());
  EXPECT_TRUE(slot->GetSceneObject()->ActiveSelf());
  EXPECT_GT(RectOf(slot)->GetAnchoredPosition().x, 0.0f);
  Watch(4);
  EXPECT_FALSE(ticker_->ActiveSelf());
  // Closing stopped the move: the slot is done and comes free when the ticker opens again.
  EXPECT_FALSE(slot->GetSceneObject()->ActiveSelf());
  Add("Next", 1);
  Watch(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Long", "Next"}));
}

TEST_F(MarqueeHelper2Test, WithAFadeTheTickerFadesInOnArrivalAndGoesAwayAtTheFadeOutsEnd) {
  SceneObject* fadeFx = SceneObject::Create("FadeFx");
  fadeFx->GetTransform()->SetParent(ticker_->GetTransform(), false);
  auto* pop = fadeFx->AddComponent<orvessa::Anim_NScale>();
  pop->PlayOnStart = false;
  SceneObject* fadeHolder = SceneObject::Create("Fade");
  auto* fade = fadeHolder->AddComponent<orvessa::Anim_Widget>();
  fade->fadeInArray.emplace_back(pop);
  fade->fadeOutArray.emplace_back(pop);
  helper_->animInOut = fade;
  StartClosed();
  Add("M1", 1);
  EXPECT_EQ(fade->LastPlayOpt(), 1);
  // The fade-in's completion action only clears itself.
  fade->PlayOnAnimComplete();
  EXPECT_TRUE(ticker_->ActiveSelf());
  Watch(Frames(20.0) + 2);
  // The fade-out plays and the ticker waits for its end, which the template binds to the
  // widget's completion.
  EXPECT_EQ(fade->LastPlayOpt(), 2);
  EXPECT_TRUE(ticker_->ActiveSelf());
  fade->PlayOnAnimComplete();
  EXPECT_FALSE(ticker_->ActiveSelf());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"M1"}));
}

TEST_F(MarqueeHelper2Test, ClearAllWhileTextsMoveHidesThemAtOnceAndTheBackgroundNextFrame) {
  StartClosed();
  Add("M1", 1);
  Add("M2", 1);
  Add("M3", 1);
  Watch(Frames(0.8));
  ASSERT_EQ(Shown(), (std::vector<std::string>{"M1", "M2"}));
  Run("KEGUITools.ClearMarqueeMsg(News)");
  for (Text* slot : Slots()) EXPECT_FALSE(slot->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(widget_->LastPlayOpt(), 1);
  Watch(1);
  EXPECT_EQ(widget_->LastPlayOpt(), 2);
  // Nothing more comes up; the ticker closes 20 s after M2 began.
  const double sinceLastStart = 0.8 - 0.56 + 0.02;
  Watch(Frames(20.0 - sinceLastStart) - 3);
  EXPECT_TRUE(ticker_->ActiveSelf());
  Watch(6);
  EXPECT_FALSE(ticker_->ActiveSelf());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"M1", "M2"}));
}

TEST_F(MarqueeHelper2Test, AMisconfiguredTickerReportsOnceAndDropsEveryMessage) {
  struct Case {
    const char* name;
    void (*spoil)(MarqueeHelper2& helper, SceneObject& item);
    const char* error;
  };
  const Case cases[] = {
      {"NoTemplate", [](MarqueeHelper2& h, SceneObject&) { h.itemTemplate = nullptr; },
       "The MarqueeHelper2 prop is missing!\n "},
      {"NoArea", [](MarqueeHelper2& h, SceneObject&) { h.clonedParent = nullptr; },
       "The MarqueeHelper2 prop is missing!\n "},
      {"NoSlots", [](MarqueeHelper2& h, SceneObject&) { h.itemCount = 0; },
       "The MarqueeHelper2 prop is missing!\n "},
      {"NoTween",
       [](MarqueeHelper2&, SceneObject& item) {
         engine::DestroyImmediate(item.GetComponent<orvessa::Anim_MarqueeText>());
       },
       "The MarqueeHelper2 Text componet is missing!\n "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    SceneObject* holder = Make("Broken");
    SceneObject* area = SceneObject::Create("BrokenArea");
    area->GetTransform()->SetParent(holder->GetTransform(), false);
    auto* rect = area->AddComponent<RectTransform>();
    SceneObject* item = SceneObject::Create("BrokenItem");
    item->GetTransform()->SetParent(area->GetTransform(), false);
    item->AddComponent<RectTransform>();
    auto* text = item->AddComponent<Text>();
    item->AddComponent<orvessa::Anim_MarqueeText>()->PlayOnStart = false;
    auto* helper = holder->AddComponent<MarqueeHelper2>();
    helper->itemTemplate = text;
    helper->clonedParent = rect;
    c.spoil(*helper, *item);
    Step();
    EXPECT_EQ(log_.CountContaining(c.error), 1);
    EXPECT_EQ(area->GetTransform()->ChildCount(), 1);
    holder->SetActive(false);
    Run("KEGUITools.AddMarqueeMsg(Broken, 'lost', Color.New(1, 1, 1, 1), nil, 1)");
    EXPECT_TRUE(holder->ActiveSelf());
    StepFrames(5);
    EXPECT_EQ(area->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(text->GetText(), "");
    EXPECT_EQ(log_.CountContaining(c.error), 1);
    engine::DestroyImmediate(holder);
  }
}

TEST_F(MarqueeHelper2Test, ScriptsReachTheTemplateValues) {
  const auto values = Run(R"(
    local ticker = News:GetComponent('MarqueeHelper2')
    local before = {ticker.itemCount, ticker.spaceRate, ticker.clonedParent ~= nil}
    ticker.itemCount = 2
    ticker.spaceRate = 0.5
    return before[1], before[2], before[3], ticker.itemCount, ticker.spaceRate
  )");
  ASSERT_EQ(values.size(), 5u);
  EXPECT_EQ(values[0].AsInteger(), 4);
  EXPECT_DOUBLE_EQ(values[1].AsNumber(), 0.25);
  EXPECT_TRUE(values[2].AsBool());
  EXPECT_EQ(helper_->itemCount, 2);
  EXPECT_FLOAT_EQ(helper_->spaceRate, 0.5f);
}

TEST_F(MarqueeHelper2Test, ScriptsReadTheRunTimeStateAsCopiesWhileTheTickerRuns) {
  // A script's summary of the ticker: each slot as its flag and message ("1A", "0-" for a free
  // one), each listed message as content loopCount/assigned, each queued showing as content and
  // number, then showing and isplaying.
  Run(R"(
    function Describe()
      local t = News:GetComponent('MarqueeHelper2')
      local slots, messages, queue = {}, {}, {}
      for _, slot in ipairs(t.items) do
        slots[#slots + 1] = slot.flag .. (slot.msg and slot.msg.content or '-')
      end
      for _, m in ipairs(t.messageList) do
        messages[#messages + 1] = m.content .. m.loopCount .. '/' .. m.assigned
      end
      for _, q in ipairs(t.assignedQueue) do queue[#queue + 1] = q.msg.content .. q.index end
      return table.concat(slots, ' '), table.concat(messages, ' '), table.concat(queue, ' '),
             t.showing, t.isplaying, t.freezeTime
    end
  )");
  EXPECT_TRUE(Run("return News:GetComponent('MarqueeHelper2').items == nil")[0].AsBool());
  StartClosed();
  Run("shownA = function() end");
  Add("A", 2, "shownA");
  Run("KEGUITools.AddMarqueeMsg(News, 'B', Color.New(1, 0, 0.5, 1), nil, 1)");

  struct Moment {
    const char* name;
    // Runs frames until it returns true, at most 200.
    const char* until;
    const char* slots;
    const char* messages;
    const char* queue;
    bool showing;
    // The latest showing began this frame: freezeTime is 20 s ahead.
    bool startedNow;
  };
  // A starts at once; B once A's tail is more than 200 units in, A's second once B's is; A's
  // first then finishes (its slot waits a frame to come free) and is released.
  const Moment moments[] = {
      {"Added", "return true", "0- 0- 0- 0-", "A2/2 B1/1", "A0 B0 A1", false, false},
      {"FirstFrame", "return true", "1A 0- 0- 0-", "A2/2 B1/1", "B0 A1", true, true},
      {"AllStarted", "return News:GetComponent('MarqueeHelper2').items[3].flag == 1", "1A 1B 1A 0-",
       "A2/2 B1/1", "", true, true},
      {"FirstDone",
       "return News:GetComponent('MarqueeHelper2').items[1].flag == "
       "MarqueeHelper2.MarqueeCompFlag.Finshed",
       "2A 1B 1A 0-", "A2/2 B1/1", "", true, false},
      {"Released", "return true", "0- 1B 1A 0-", "A1/2 B1/1", "", true, false},
  };
  bool first = true;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    if (!first) {
      int frames = 0;
      do {
        Step();
      } while (!Run(m.until)[0].AsBool() && ++frames < 200);
      ASSERT_LT(frames, 200);
    }
    first = false;
    const auto state = Run("return Describe()");
    ASSERT_EQ(state.size(), 6u);
    EXPECT_EQ(state[0].AsString(), m.slots);
    EXPECT_EQ(state[1].AsString(), m.messages);
    EXPECT_EQ(state[2].AsString(), m.queue);
    EXPECT_EQ(state[3].AsBool(), m.showing);
    EXPECT_TRUE(state[4].AsBool());
    const double ahead = state[5].AsNumber() - engine::Time::RealtimeSinceStartupAsDouble();
    if (m.startedNow) {
      EXPECT_NEAR(ahead, 20.0, 0.05);
    } else if (state[5].AsNumber() != 0.0) {
      EXPECT_GT(ahead, 0.0);
      EXPECT_LT(ahead, 20.0);
    }
  }

  // The records carry every field; they are copies, and the lists cannot be replaced.
  const auto fields = Run(R"(
    local t = News:GetComponent('MarqueeHelper2')
    local slot = t.items[2]
    local b = slot.msg
    local a = t.messageList[1]
    slot.flag = 0
    b.loopCount = 9
    local replaced = pcall(function() t.items = {} end)
    return slot.text == t.items[2].text, slot.text.SceneObject.ActiveSelf,
           slot.anim == slot.text:GetComponent('Anim_MarqueeText'), slot.startFrame,
           b.color.r, b.color.b, a.onShownAction == shownA, b.onShownAction == nil,
           t.items[2].flag == MarqueeHelper2.MarqueeCompFlag.Playing, t.messageList[2].loopCount,
           replaced, MarqueeHelper2.MarqueeCompFlag.Idle
  )");
  ASSERT_EQ(fields.size(), 12u);
  EXPECT_TRUE(fields[0].AsBool());
  EXPECT_TRUE(fields[1].AsBool());
  EXPECT_TRUE(fields[2].AsBool());
  EXPECT_EQ(fields[3].AsInteger(), 0);
  EXPECT_DOUBLE_EQ(fields[4].AsNumber(), 1.0);
  EXPECT_DOUBLE_EQ(fields[5].AsNumber(), 0.5);
  EXPECT_TRUE(fields[6].AsBool());
  EXPECT_TRUE(fields[7].AsBool());
  EXPECT_TRUE(fields[8].AsBool());
  EXPECT_EQ(fields[9].AsInteger(), 1);
  EXPECT_FALSE(fields[10].AsBool());
  EXPECT_EQ(fields[11].AsInteger(), 0);
  // The ticker holds A's script function.
  engine::DestroyImmediate(ticker_);
}

}  // namespace
