/*
 * Checks when an animation state reports that a track's animation is complete, and what listeners
 * may do while they are told. Time moves only through Update, so each test sets an animation,
 * steps the clock and compares the count or order of reports. A parameterized table covers
 * looping, single and zero-length playback, and separate tests cover moved track times, listeners
 * that change the state, and track indexes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/skeletal/AnimationState.h"

namespace {

using engine::skeletal::AnimationState;
using engine::skeletal::SkeletonAnimation;
using engine::skeletal::SkeletonData;
using engine::skeletal::TrackEntry;

// The lengths are chosen for the cases below: one second, a half-second loop, and zero, where each
// step is already at the end.
std::shared_ptr<const SkeletonData> Data() {
  return std::make_shared<SkeletonData>(
      std::vector<SkeletonAnimation>{{"attack", 1.0f}, {"idle", 0.5f}, {"blink", 0.0f}});
}

struct StepCase {
  const char* name;
  const char* animation;
  bool loop;
  // Step lengths in seconds, not clock times. The list below must have an entry for each of them,
  // as the test reads both with one index.
  std::vector<float> steps;
  std::vector<int> completionsAfterEachStep;  // running count
};

class CompletionMoments : public ::testing::TestWithParam<StepCase> {};

// For EachLoop the clock runs 0.4, 0.6, 1.1, 2.7 against a length of 0.5. The second step passes
// 0.5 and the third 1.0; the last passes 1.5, 2.0 and 2.5 but adds a single report, so the count
// ends at 3.
TEST_P(CompletionMoments, AreTheStepsThatReachTheEnd) {
  const StepCase& c = GetParam();
  AnimationState state(Data());
  int completions = 0;
  state.AddCompleteListener([&](const std::shared_ptr<TrackEntry>&) { ++completions; });
  state.SetAnimation(0, *state.GetData()->FindAnimation(c.animation), c.loop);
  for (size_t i = 0; i < c.steps.size(); ++i) {
    state.Update(c.steps[i]);
    EXPECT_EQ(completions, c.completionsAfterEachStep[i]) << "after step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CompletionMoments,
    ::testing::Values(
        // Once, on the step that reaches the end, however far past it the clock runs.
        StepCase{"OnceAtTheEnd", "attack", false, {0.5f, 0.49f, 0.02f, 5.0f}, {0, 0, 1, 1}},
        StepCase{"ExactlyTheEnd", "attack", false, {1.0f, 1.0f}, {1, 1}},
        // Every whole multiple; one report for a step that passes several.
        StepCase{"EachLoop", "idle", true, {0.4f, 0.2f, 0.5f, 1.6f}, {0, 1, 2, 3}},
        // A step of 0 reports nothing.
        StepCase{"ZeroStep", "attack", false, {0.0f, 0.0f}, {0, 0}},
        // Zero length: once without a loop, every step with one.
        StepCase{"ZeroLengthOnce", "blink", false, {0.1f, 0.1f}, {1, 1}},
        StepCase{"ZeroLengthLooping", "blink", true, {0.1f, 0.1f}, {1, 2}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AnimationState, MovingTheTrackTimeReportsNothingButMovingBackLetsItCompleteAgain) {
  AnimationState state(Data());
  int completions = 0;
  state.AddCompleteListener([&](const std::shared_ptr<TrackEntry>&) { ++completions; });
  const auto entry = state.SetAnimation(0, *state.GetData()->FindAnimation("attack"), false);
  // Puts the clock on the end without a step. The update that follows starts from there and so
  // does not cross the end, which is why nothing is reported.
  entry->SetTrackTime(entry->GetAnimationEnd());
  state.Update(0.1f);
  EXPECT_EQ(completions, 0);
  // Back at the start, a step of exactly 1.0 reaches the end again and gives the first report.
  entry->SetTrackTime(entry->GetAnimationStart());
  state.Update(1.0f);
  EXPECT_EQ(completions, 1);
}

TEST(AnimationState, ListenersAddedDuringAnEventWaitForTheNextAndMayReplaceTheEntry) {
  AnimationState state(Data());
  std::vector<std::string> seen;
  // The entry is read before it is replaced, and the shared pointer passed in keeps it alive for
  // the call. This listener runs on every completion, so it adds another listener each time.
  state.AddCompleteListener([&](const std::shared_ptr<TrackEntry>& entry) {
    seen.push_back("first " + entry->GetAnimation().name);
    // Loops the idle animation, as an idle handler does, and adds one more listener.
    state.SetAnimation(0, *state.GetData()->FindAnimation("idle"), true);
    state.AddCompleteListener([&](const std::shared_ptr<TrackEntry>& e) {
      seen.push_back("late " + e->GetAnimation().name);
    });
  });
  state.SetAnimation(0, *state.GetData()->FindAnimation("attack"), false);
  state.Update(1.0f);
  ASSERT_EQ(seen, std::vector<std::string>{"first attack"});
  EXPECT_EQ(state.GetCurrent(0)->GetAnimation().name, "idle");
  EXPECT_TRUE(state.GetCurrent(0)->GetLoop());
  // The idle loop is 0.5 long and completes here. The listener added in the first event is now
  // heard, after the older one, while the one added during this event stays silent.
  state.Update(0.5f);
  EXPECT_EQ(seen, (std::vector<std::string>{"first attack", "first idle", "late idle"}));
}

TEST(AnimationState, TracksAreSetClearedAndRefusedByIndex) {
  AnimationState state(Data());
  const SkeletonAnimation& attack = *state.GetData()->FindAnimation("attack");
  // A negative index yields null and leaves track 0 empty.
  EXPECT_EQ(state.SetAnimation(-1, attack, false), nullptr);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(7), nullptr);
  // Track 2 can be set although 0 and 1 never were.
  const auto entry = state.SetAnimation(2, attack, true);
  EXPECT_EQ(state.GetCurrent(2), entry);
  EXPECT_EQ(entry->GetTrackIndex(), 2);
  EXPECT_FLOAT_EQ(entry->GetAnimationEnd(), 1.0f);
  const int id = state.AddCompleteListener([](const std::shared_ptr<TrackEntry>&) {});
  state.RemoveCompleteListener(id);
  EXPECT_EQ(state.CompleteListenerCount(), 0);
  state.ClearTracks();
  EXPECT_EQ(state.GetCurrent(2), nullptr);
  EXPECT_EQ(state.GetData()->FindAnimation("missing"), nullptr);
}

}  // namespace
