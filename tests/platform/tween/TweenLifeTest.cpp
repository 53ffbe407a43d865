/*
 * Follows tweens from creation to their end: looping, completion, killing, time scales, recycling,
 * and the loss of the object they are tied to. Target supplies a float and counts the callbacks,
 * so a test can tell a completed tween from one that was merely killed. The tests step the player
 * in frames of 0.02 s, and a 0.1 s tween gains 0.2 per frame. The tween library keeps its settings
 * and its running list in static state, which is why the fixture sets it up for each test and some
 * tests clear up between passes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "platform/tween/Tweens.h"
#include "support/LogCapture.h"
#include "support/PlayerFixture.h"

namespace {

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tween;
using engine::tween::Tweens;

// A float that tweens move, with counts of what their actions saw.
struct Target {
  float value = 0.0f;
  int completions = 0;
  int kills = 0;
  int updates = 0;

  // The callbacks hold this object's address, so a Target must neither move nor be destroyed while
  // its tween can still run.
  std::shared_ptr<Tween> To(float end, float duration) {
    auto tween =
        Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    tween->SetEase(Ease::Linear)
        .OnComplete([this] { ++completions; })
        .OnKill([this] { ++kills; })
        .OnUpdate([this] { ++updates; });
    return tween;
  }
};

class TweenLifeTest : public testing_support::PlayerFixture {
 protected:
  TweenLifeTest() { Tweens::Init(true, true, engine::tween::LogBehaviour::Default, 500, 200); }
  // The library's time scale is static; restoring it here works even if a test ends early with the
  // scale at zero.
  ~TweenLifeTest() override { Tweens::SetTimeScale(1.0f); }
};

// One row of the loop test. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct LoopCase {
  const char* name;
  LoopType type;
  bool inSequence;
  float afterSevenFrames;  // 0.14 s: 0.04 s into the second loop
  float atTheEnd;
  int innerCompletions;  // of the tween inside, when in a sequence
};

class TweenLoopTest : public TweenLifeTest, public ::testing::WithParamInterface<LoopCase> {};

// Frames are 0.02 s; one loop lasts 0.1 s and there are two.
TEST_P(TweenLoopTest, PlaysTwoLoopsOfItsType) {
  const LoopCase& c = GetParam();
  Target target;
  auto tween = target.To(1.0f, 0.1f);
  // Points at whatever carries the loops, either the tween itself or the sequence around it, so
  // the checks below serve both.
  std::shared_ptr<Tween> looping = tween;
  int sequenceCompletions = 0;
  if (c.inSequence) {
    auto sequence = Tweens::Sequence();
    sequence->Append(tween);
    sequence->OnComplete([&] { ++sequenceCompletions; });
    looping = sequence;
  }
  looping->SetLoops(2, c.type);

  StepFrames(7);
  EXPECT_NEAR(target.value, c.afterSevenFrames, 1e-4f);
  EXPECT_TRUE(looping->IsActive());
  // Ten frames in all end the second loop.
  StepFrames(3);
  EXPECT_FLOAT_EQ(target.value, c.atTheEnd);
  EXPECT_FALSE(looping->IsActive());
  if (c.inSequence) {
    EXPECT_EQ(sequenceCompletions, 1);
    EXPECT_EQ(target.completions, c.innerCompletions);
  } else {
    // A tween looping by itself completes once, after its last loop, and not once per loop.
    EXPECT_EQ(target.completions, 1);
  }
  // Holds inside a sequence too: the inner tween is killed once, when the whole sequence ends, and
  // not at the end of a loop.
  EXPECT_EQ(target.kills, 1);
}

// In the second loop the tween is 0.4 of the way: Restart gives 0.4, Yoyo comes back from 1 to
// 0.6, and Incremental adds to the first loop for 1.4. At the end they stand at 1, 0 and 2.
// Putting the tween in a sequence must not change these values.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{"Restart", LoopType::Restart, false, 0.4f, 1.0f, 0},
                      LoopCase{"Yoyo", LoopType::Yoyo, false, 0.6f, 0.0f, 0},
                      LoopCase{"Incremental", LoopType::Incremental, false, 1.4f, 2.0f, 0},
                      // The tween inside completes once per forward pass.
                      LoopCase{"SequenceRestart", LoopType::Restart, true, 0.4f, 1.0f, 2},
                      LoopCase{"SequenceYoyo", LoopType::Yoyo, true, 0.6f, 0.0f, 2},
                      LoopCase{"SequenceIncremental", LoopType::Incremental, true, 1.4f, 2.0f, 2}),
    [](const ::testing::TestParamInfo<LoopCase>& param) { return param.param.name; });

TEST_F(TweenLifeTest, EndlessLoopsNeverCompleteUntilKilledWithCompletion) {
  Target target;
  auto tween = target.To(1.0f, 0.1f);
  tween->SetLoops(-1, LoopType::Yoyo);
  StepFrames(208);  // 4.16 s: 0.06 s into the 42nd loop, which goes back
  EXPECT_TRUE(tween->IsActive());
  EXPECT_EQ(target.completions, 0);
  // On the way back 0.6 of the loop leaves 1 − 0.6 = 0.4. The tolerance is wider because 208 frame
  // times have been added up.
  EXPECT_NEAR(target.value, 0.4f, 1e-3f);

  tween->Kill(true);
  // The end of the first loop.
  EXPECT_FLOAT_EQ(target.value, 1.0f);
  EXPECT_EQ(target.completions, 1);
  EXPECT_EQ(target.kills, 1);
}

TEST_F(TweenLifeTest, BadLoopSettingsAreRefused) {
  testing_support::LogCapture log;
  Target target;
  auto tween = target.To(1.0f, 0.1f);
  // Below zero only −1 is accepted, as endless; a refused count leaves the former one in place.
  tween->SetLoops(-2);
  EXPECT_EQ(tween->Loops(), 1);
  EXPECT_TRUE(log.Contains("loop count of -2"));
  // Zero is taken as a single loop.
  tween->SetLoops(0, LoopType::Yoyo);
  EXPECT_EQ(tween->Loops(), 1);

  auto sequence = Tweens::Sequence();
  auto inner = target.To(1.0f, 0.1f);
  inner->SetLoops(-1);
  // A sequence needs a finite length to place what follows, so the endless tween is refused and
  // stays on its own.
  sequence->Append(inner);
  EXPECT_TRUE(log.Contains("loops without end cannot be appended"));
  EXPECT_FALSE(inner->IsNested());
}

TEST_F(TweenLifeTest, KillWithAndWithoutCompletion) {
  for (const bool complete : {true, false}) {
    SCOPED_TRACE(complete ? "complete" : "stop");
    Target target;
    auto tween = target.To(1.0f, 0.1f);
    tween->SetId("fade");
    StepFrames(2);
    // Kill by id returns how many tweens it ended. Two of five frames have run, so a plain kill
    // leaves 0.4 and a completing one jumps to 1.
    EXPECT_EQ(Tweens::Kill("fade", complete), 1);
    EXPECT_FLOAT_EQ(target.value, complete ? 1.0f : 0.4f);
    EXPECT_EQ(target.completions, complete ? 1 : 0);
    EXPECT_EQ(target.kills, 1);
    EXPECT_TRUE(Tweens::TweensById("fade").empty());
    // A second kill finds nothing and runs nothing.
    EXPECT_EQ(Tweens::Kill("fade", complete), 0);
    // The same through the handle: a tween already ended must not run its actions again, even when
    // asked to complete.
    tween->Kill(true);
    StepFrames(5);
    EXPECT_EQ(target.completions, complete ? 1 : 0);
    EXPECT_EQ(target.kills, 1);
  }
}

TEST_F(TweenLifeTest, TheKillActionFollowsANaturalCompletion) {
  std::vector<std::string> order;
  float value = 0.0f;
  auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.04f);
  // Both actions run in the frame that reaches the end, with completion first, so a kill action
  // may rely on the completion having been handled.
  tween->OnComplete([&] { order.push_back("complete"); }).OnKill([&] { order.push_back("kill"); });
  StepFrames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenLifeTest, TimeScalesHoldWhatTheyCover) {
  Target scaled;
  Target unscaled;
  scaled.To(1.0f, 0.1f);
  // Takes this tween off the game's time scale; the other keeps following it.
  unscaled.To(1.0f, 0.1f)->SetUpdate(true);

  // The game's time scale holds only scaled tweens.
  engine::Time::SetTimeScale(0.0f);
  StepFrames(2);
  EXPECT_FLOAT_EQ(scaled.value, 0.0f);
  EXPECT_NEAR(unscaled.value, 0.4f, 1e-4f);
  engine::Time::SetTimeScale(1.0f);

  // The library's own time scale holds every tween.
  Tweens::SetTimeScale(0.0f);
  StepFrames(2);
  EXPECT_FLOAT_EQ(scaled.value, 0.0f);
  // Still the 0.4 from before: this scale holds even the tween that ignores the game's.
  EXPECT_NEAR(unscaled.value, 0.4f, 1e-4f);
  Tweens::SetTimeScale(1.0f);
  StepFrames(1);
  // One running frame gives 0.2, so the time spent at scale zero is not made up afterwards.
  EXPECT_NEAR(scaled.value, 0.2f, 1e-4f);
}

TEST_F(TweenLifeTest, AHandleKeptAfterItsTweenWasRecycledDoesNothing) {
  Target first;
  auto old = first.To(1.0f, 0.1f);
  old->SetId("old");
  old->Kill();
  Step();  // the killed tween goes back to the pool

  Target second;
  // Made only after the step above, so that it can take over what the pool got back while the old
  // handle is still held.
  auto fresh = second.To(1.0f, 0.1f);
  fresh->SetId("fresh");
  EXPECT_FALSE(old->IsValid());
  EXPECT_FALSE(old->IsActive());
  EXPECT_EQ(old->GetId(), "");

  // None of these calls through the old handle may reach the new tween; otherwise it would be
  // renamed, paused or finished early.
  old->SetId("stolen");
  old->Pause();
  old->Kill(true);
  EXPECT_EQ(fresh->GetId(), "fresh");
  EXPECT_TRUE(fresh->IsPlaying());
  EXPECT_EQ(second.completions, 0);
  StepFrames(5);
  EXPECT_FLOAT_EQ(second.value, 1.0f);
  EXPECT_EQ(second.completions, 1);
  // The first kill asked for no completion, and the later completing one came through a handle
  // that was no longer valid.
  EXPECT_EQ(first.completions, 0);
}

// The clean-up of the running list runs only in frames after a tween left it: a tween that
// ended between frames, or in the last one, must still let go of what its actions hold.
TEST_F(TweenLifeTest, AnEndedTweenLetsGoOfItsActionsAtTheNextStep) {
  // The three ways a tween can leave the running list: killed or completed by a call between
  // frames, or finished by a frame itself.
  enum class End { KilledBetweenFrames, CompletedBetweenFrames, RanOutInAFrame };
  for (const End end :
       {End::KilledBetweenFrames, End::CompletedBetweenFrames, End::RanOutInAFrame}) {
    SCOPED_TRACE(static_cast<int>(end));
    // The getter and the setter each hold a copy of this pointer, so its use count shows whether
    // the library has let go of them.
    auto held = std::make_shared<float>(0.0f);
    Target keeps;  // runs on, so the running list never empties
    keeps.To(1.0f, 100.0f);
    auto tween = Tweens::To([held] { return *held; }, [held](float v) { *held = v; }, 1.0f, 0.1f);
    Step();
    if (end == End::KilledBetweenFrames) tween->Kill();
    if (end == End::CompletedBetweenFrames) tween->Kill(true);
    if (end == End::RanOutInAFrame) StepFrames(10);
    StepFrames(2);
    // Only the local pointer is left.
    EXPECT_EQ(held.use_count(), 1);
    // The long tween writes to keeps, which is destroyed at the end of the pass, so it has to be
    // stopped first.
    Tweens::KillAll(false);
    Step();
  }
}

TEST_F(TweenLifeTest, LookupsGiveBackTheHandleTheTweenWasMadeWith) {
  Target target;
  auto tween = target.To(1.0f, 0.1f);
  tween->SetId("same");
  const auto found = Tweens::TweensById("same");
  ASSERT_EQ(found.size(), 1u);
  // Compares the shared pointers themselves: the lookup must return the same handle object and not
  // a new one for the same tween.
  EXPECT_EQ(found[0], tween);
}

class TweenTargetTest : public TweenLifeTest {
 protected:
  // Plain pointers to objects the tests may destroy; after DestroyImmediate they must not be
  // dereferenced.
  engine::SceneObject* object_ = engine::SceneObject::Create("tweened");
  engine::SceneObject* other_ = engine::SceneObject::Create("other");
};

TEST_F(TweenTargetTest, ATweenDiesWithItsTarget) {
  Target target;
  auto tween = target.To(1.0f, 0.1f);
  tween->SetTarget(object_);
  Step();
  const float before = target.value;
  EXPECT_TRUE(Tweens::IsTweening(object_));

  engine::DestroyImmediate(object_);
  // Validate reports how many tweens it ended because their target was gone.
  EXPECT_EQ(Tweens::Validate(), 1);
  EXPECT_FALSE(tween->IsActive());
  StepFrames(5);
  EXPECT_FLOAT_EQ(target.value, before);
  EXPECT_EQ(target.completions, 0);
  // Losing the target counts as a kill without completion, so clean-up belongs in the kill action.
  EXPECT_EQ(target.kills, 1);

  // Without Validate, the next step finds the target gone.
  Target late;
  late.To(1.0f, 0.1f)->SetTarget(other_);
  engine::DestroyImmediate(other_);
  Step();
  // The target is checked before the tween advances; otherwise this first step would have written
  // 0.2 and run the update action.
  EXPECT_FLOAT_EQ(late.value, 0.0f);
  EXPECT_EQ(late.kills, 1);
  EXPECT_EQ(late.updates, 0);
}

TEST_F(TweenTargetTest, InASequenceOnlyTheTweenOfTheGoneTargetDies) {
  Target gone;
  Target kept;
  auto sequence = Tweens::Sequence();
  auto first = gone.To(1.0f, 0.1f);
  first->SetTarget(object_);
  sequence->Append(first).Join(kept.To(1.0f, 0.1f));
  Step();
  engine::DestroyImmediate(object_);
  // Six frames in all carry the sequence past its 0.1 s. The orphaned tween stays at the 0.2 of
  // its only frame, while the one joined beside it plays to its end and lets the sequence finish.
  StepFrames(5);
  EXPECT_NEAR(gone.value, 0.2f, 1e-4f);
  EXPECT_EQ(gone.kills, 1);
  EXPECT_EQ(gone.completions, 0);
  EXPECT_FLOAT_EQ(kept.value, 1.0f);
  EXPECT_EQ(kept.completions, 1);
  EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTargetTest, PausePlayAndKillByTarget) {
  Target mine;
  Target theirs;
  mine.To(1.0f, 0.1f)->SetTarget(object_);
  theirs.To(1.0f, 0.1f)->SetTarget(other_);
  // A keyed sequence without a target is not a tween of the object.
  auto keyed = Tweens::Sequence();
  keyed->SetId("keyed");

  EXPECT_EQ(Tweens::Pause(object_), 1);
  // A paused tween does not count as tweening, although it still exists and can be played again.
  EXPECT_FALSE(Tweens::IsTweening(object_));
  StepFrames(2);
  EXPECT_FLOAT_EQ(mine.value, 0.0f);
  EXPECT_NEAR(theirs.value, 0.4f, 1e-4f);

  EXPECT_EQ(Tweens::Play(object_), 1);
  // Play counts only the tweens it sets going, so a repeat finds none.
  EXPECT_EQ(Tweens::Play(object_), 0);
  EXPECT_TRUE(Tweens::IsTweening(object_));
  Step();
  // One frame after resuming gives 0.2: the tween goes on from where it was paused.
  EXPECT_NEAR(mine.value, 0.2f, 1e-4f);

  EXPECT_EQ(Tweens::Kill(object_, true), 1);
  EXPECT_FLOAT_EQ(mine.value, 1.0f);
  EXPECT_EQ(mine.completions, 1);
  // Killing by object reaches only that object's tweens, so the other one was still there to be
  // stopped short of its end.
  EXPECT_EQ(Tweens::Kill(other_, false), 1);
  EXPECT_EQ(theirs.completions, 0);
  EXPECT_FALSE(Tweens::IsTweening(object_));
  EXPECT_FALSE(Tweens::IsTweening(nullptr));
}

}  // namespace
