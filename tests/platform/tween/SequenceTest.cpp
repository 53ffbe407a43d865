/*
 * Checks that a sequence plays its tweens in order, ends them together when killed, and refuses
 * tweens it cannot take. The fixture makes linear tweens that record their names on completion, so
 * completions_ shows both which callbacks ran and in what order. Time advances in frames of 0.02
 * s, and one frame moves a 0.1 s tween from 0 to 1 by 0.2.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "support/PlayerFixture.h"

namespace {

using engine::tween::Sequence;
using engine::tween::Tween;
using engine::tween::Tweens;

// Floats the tests animate; every completion is recorded by name, in order.
class SequenceTest : public testing_support::PlayerFixture {
 protected:
  // The value is captured by reference and must outlive the tween; the name is copied into the
  // callback.
  std::shared_ptr<Tween> To(float& value, float end, float duration, const std::string& name) {
    auto tween =
        Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    tween->SetEase(engine::tween::Ease::Linear);
    tween->OnComplete([this, name] { completions_.push_back(name); });
    return tween;
  }

  std::shared_ptr<Sequence> TwoStepSequence() {
    auto sequence = Tweens::Sequence();
    sequence->Append(To(first_, 1.0f, 0.1f, "first")).Append(To(second_, 1.0f, 0.1f, "second"));
    sequence->OnComplete([this] { completions_.push_back("sequence"); });
    return sequence;
  }

  float first_ = 0.0f;
  float second_ = 0.0f;
  std::vector<std::string> completions_;
};

// Frames are 0.02 s; each appended tween lasts 0.1 s.
TEST_F(SequenceTest, PlaysAppendedTweensOneAfterAnother) {
  auto sequence = TwoStepSequence();
  EXPECT_FLOAT_EQ(sequence->Duration(), 0.2f);
  // Appended tweens no longer count on their own: only the sequence is active.
  EXPECT_EQ(Tweens::ActiveCount(), 1u);

  StepFrames(3);
  EXPECT_NEAR(first_, 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(second_, 0.0f);

  // Seven frames make 0.14 s, so the second tween is 0.04 s into its 0.1 s.
  StepFrames(4);
  EXPECT_FLOAT_EQ(first_, 1.0f);
  EXPECT_NEAR(second_, 0.4f, 1e-4f);
  EXPECT_EQ(completions_, (std::vector<std::string>{"first"}));

  // At 0.2 s the last tween and the sequence end in the same frame, and the inner completion must
  // come first.
  StepFrames(3);
  EXPECT_FLOAT_EQ(second_, 1.0f);
  EXPECT_EQ(completions_, (std::vector<std::string>{"first", "second", "sequence"}));
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, KillWithCompleteEndsEveryTweenInOrder) {
  auto sequence = TwoStepSequence();
  // After one frame the second tween has not begun, yet the completing kill must still take it to
  // its end.
  Step();
  sequence->Kill(true);
  EXPECT_FLOAT_EQ(first_, 1.0f);
  EXPECT_FLOAT_EQ(second_, 1.0f);
  EXPECT_EQ(completions_, (std::vector<std::string>{"first", "second", "sequence"}));
  StepFrames(20);
  EXPECT_EQ(completions_.size(), 3u);
}

TEST_F(SequenceTest, KillWithoutCompleteStopsEveryTweenWhereItIs) {
  auto sequence = TwoStepSequence();
  // Aims at first_ with a far end value, so if the kill failed to reach two levels down, first_
  // would move on from where it stopped.
  auto inner = To(first_, 5.0f, 1.0f, "inner");
  auto nested = Tweens::Sequence();
  nested->Append(inner);
  sequence->Append(nested);
  StepFrames(3);
  const float at = first_;
  sequence->Kill();
  StepFrames(20);
  EXPECT_FLOAT_EQ(first_, at);
  EXPECT_FLOAT_EQ(second_, 0.0f);
  EXPECT_TRUE(completions_.empty());
  EXPECT_FALSE(inner->IsActive());
  EXPECT_FALSE(nested->IsActive());
}

TEST_F(SequenceTest, EmptySequenceCompletesAtItsFirstStep) {
  auto sequence = Tweens::Sequence();
  sequence->OnComplete([this] { completions_.push_back("sequence"); });
  // With nothing to play it still waits for a step, which leaves the caller time to attach
  // callbacks.
  EXPECT_TRUE(sequence->IsActive());
  Step();
  EXPECT_EQ(completions_, (std::vector<std::string>{"sequence"}));
}

TEST_F(SequenceTest, RefusesWhatItCannotPlay) {
  // The pair is made by a function so that its setup runs only on its turn; built with the table,
  // the steps of one case would start the tweens of another.
  struct Case {
    const char* name;
    // Returns the sequence to append to and the tween to append.
    std::function<std::pair<std::shared_ptr<Sequence>, std::shared_ptr<Tween>>()> make;
  };
  // Declared outside the loop because tweens left running by earlier cases still write to it when
  // later cases step.
  float value = 0.0f;
  const Case cases[] = {
      {"NoTween", [] { return std::make_pair(Tweens::Sequence(), std::shared_ptr<Tween>()); }},
      {"ItsOwnSelf",
       [] {
         auto sequence = Tweens::Sequence();
         return std::make_pair(sequence, std::shared_ptr<Tween>(sequence));
       }},
      {"StartedTween",
       [&] {
         auto tween = To(value, 1.0f, 1.0f, "started");
         Step();
         return std::make_pair(Tweens::Sequence(), tween);
       }},
      {"KilledTween",
       [&] {
         auto tween = To(value, 1.0f, 1.0f, "killed");
         tween->Kill();
         return std::make_pair(Tweens::Sequence(), tween);
       }},
      {"TweenOfAnotherSequence",
       [&] {
         // The handle of the other sequence is dropped at once, but the tween stays taken.
         auto tween = To(value, 1.0f, 1.0f, "taken");
         Tweens::Sequence()->Append(tween);
         return std::make_pair(Tweens::Sequence(), tween);
       }},
      {"StartedSequence",
       [&] {
         // Here the appended tween is fresh and the receiver is at fault: it has already started.
         auto sequence = Tweens::Sequence();
         sequence->Append(To(value, 1.0f, 1.0f, "playing"));
         Step();
         return std::make_pair(sequence, To(value, 1.0f, 1.0f, "late"));
       }},
      {"NestedSequence",
       [&] {
         auto sequence = Tweens::Sequence();
         Tweens::Sequence()->Append(sequence);
         return std::make_pair(sequence, To(value, 1.0f, 1.0f, "inside"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [sequence, tween] = c.make();
    const float duration = sequence->Duration();
    // The log carries over from case to case, so only the difference counts: one new warning for
    // each refusal, and an unchanged duration.
    const int warnings = static_cast<int>(log_.Warnings().size());
    sequence->Append(tween);
    EXPECT_FLOAT_EQ(sequence->Duration(), duration);
    EXPECT_EQ(static_cast<int>(log_.Warnings().size()), warnings + 1);
  }
}

}  // namespace
