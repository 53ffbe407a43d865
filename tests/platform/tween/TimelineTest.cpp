#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "support/PlayerFixture.h"

namespace {

using engine::tween::Ease;
using engine::tween::Sequence;
using engine::tween::Tween;
using engine::tween::Tweens;

// Records the frame in which each named tween completes.
class TimelineTest : public testing_support::PlayerFixture {
 protected:
  std::shared_ptr<Tween> Named(const std::string& name, float duration, float delay = 0.0f) {
    auto tween = Tweens::To([this, name] { return values_[name]; },
                            [this, name](float v) { values_[name] = v; }, 1.0f, duration);
    tween->SetEase(Ease::Linear).SetDelay(delay).OnComplete([this, name] {
      completedIn_[name] = frame_;
    });
    return tween;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame_;
      Step();
    }
  }

  int frame_ = 0;
  std::map<std::string, float> values_;
  std::map<std::string, int> completedIn_;
};

// Frames are 0.02 s. The sequence waits 0.04 s (two frames), then runs its timeline:
//   D inserted at 0.02 for 0.04           → ends at 0.06, frame 5
//   A appended at 0 for 0.1               → ends at 0.10, frame 7
//   B appended after A plus its own 0.04  → 0.14 to 0.24, frame 14
//   C joined beside B, 0.06               → 0.14 to 0.20, frame 12
//   an interval of 0.06                   → the sequence ends at 0.30, frame 17
TEST_F(TimelineTest, AppendJoinInsertIntervalAndDelayPlaceTheTweens) {
  auto sequence = Tweens::Sequence();
  sequence->Append(Named("A", 0.1f))
      .Append(Named("B", 0.1f, 0.04f))
      .Join(Named("C", 0.06f))
      .Insert(0.02f, Named("D", 0.04f))
      .AppendInterval(0.06f);
  sequence->SetDelay(0.04f).OnComplete([this] { completedIn_["sequence"] = frame_; });
  EXPECT_NEAR(sequence->Duration(), 0.30f, 1e-6f);

  Run(2);
  EXPECT_NEAR(values_["A"], 0.0f, 1e-4f);
  Run(3);  // 0.06 into the timeline
  EXPECT_NEAR(values_["A"], 0.6f, 1e-4f);
  EXPECT_FLOAT_EQ(values_["D"], 1.0f);
  EXPECT_FLOAT_EQ(values_["B"], 0.0f);
  Run(20);

  const std::map<std::string, int> expected{
      {"D", 5}, {"A", 7}, {"C", 12}, {"B", 14}, {"sequence", 17}};
  EXPECT_EQ(completedIn_, expected);
}

// The second move starts where the first one left the value: start values are read when a
// tween starts, not when it is made.
TEST_F(TimelineTest, ATweenStartsFromTheValueItFindsWhenItStarts) {
  float x = 0.0f;
  auto move = [&x](float end) {
    auto tween = Tweens::To([&x] { return x; }, [&x](float v) { x = v; }, end, 0.1f);
    tween->SetEase(Ease::Linear);
    return tween;
  };
  auto sequence = Tweens::Sequence();
  sequence->Append(move(1.0f)).Append(move(3.0f));
  StepFrames(5);
  EXPECT_NEAR(x, 1.0f, 1e-4f);
  StepFrames(3);  // 0.06 into the second move: 1 + 2 × 0.6
  EXPECT_NEAR(x, 2.2f, 1e-4f);
  StepFrames(2);
  EXPECT_FLOAT_EQ(x, 3.0f);
}

TEST_F(TimelineTest, KillingWithCompletionRunsTheInnerActionsOnceEach) {
  int innerCompletions = 0;
  int innerKills = 0;
  int sequenceKills = 0;
  auto sequence = Tweens::Sequence();
  auto inner = Named("A", 0.04f);
  inner->OnKill([&] { ++innerKills; });
  auto last = Named("B", 0.1f);
  last->OnComplete([&] { ++innerCompletions; });
  sequence->Append(inner).Append(last).OnKill([&] { ++sequenceKills; });
  Run(3);  // A done, B running
  EXPECT_EQ(completedIn_.count("A"), 1u);

  sequence->Kill(true);
  EXPECT_FLOAT_EQ(values_["B"], 1.0f);
  EXPECT_EQ(innerCompletions, 1);
  EXPECT_EQ(innerKills, 1);
  EXPECT_EQ(sequenceKills, 1);
  EXPECT_FALSE(last->IsActive());
  Run(10);
  EXPECT_EQ(innerCompletions, 1);
}

TEST_F(TimelineTest, ASequenceInASequencePlaysOnItsTimeline) {
  auto inner = Tweens::Sequence();
  inner->Append(Named("A", 0.04f)).Append(Named("B", 0.04f));
  auto outer = Tweens::Sequence();
  outer->Append(Named("first", 0.04f)).Append(inner).SetLoops(2);
  EXPECT_NEAR(outer->Duration(), 0.12f, 1e-6f);
  int innerDone = 0;
  Tween& innerTween = *inner;
  innerTween.OnComplete([&] { ++innerDone; });
  Run(6);  // the first loop has ended; the second starts from the start
  EXPECT_EQ(innerDone, 1);
  EXPECT_FLOAT_EQ(values_["B"], 0.0f);
  EXPECT_FLOAT_EQ(values_["A"], 0.0f);
  Run(6);
  EXPECT_FALSE(outer->IsActive());
  EXPECT_EQ(innerDone, 2);
  EXPECT_EQ(completedIn_["B"], 12);
  EXPECT_FLOAT_EQ(values_["B"], 1.0f);
}

}  // namespace
