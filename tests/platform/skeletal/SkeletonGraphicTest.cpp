/*
 * Drives SkeletonGraphic through its life: setting up an animation state from skeleton data,
 * advancing it, and surviving listeners that replace or destroy it. The fixture hands out a
 * graphic that has data but is not yet initialised, so a test calls Initialize before it touches
 * the animation state. Time reaches the graphic either through the player's frames (StepFrames) or
 * through a direct Update call. The only animation, attack, lasts 0.1 s, and the expected times
 * and completion counts follow from that.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/skeletal/SkeletalTypes.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "support/PlayerFixture.h"

namespace {

using engine::skeletal::SkeletonAnimation;
using engine::skeletal::SkeletonData;
using engine::skeletal::SkeletonGraphic;
using engine::skeletal::TrackEntry;

class SkeletonGraphicTest : public testing_support::PlayerFixture {
 protected:
  SkeletonGraphicTest() {
    engine::skeletal::RegisterSkeletalTypes();
    graphic_ = engine::SceneObject::Create("Hero")->AddComponent<SkeletonGraphic>();
    graphic_->SetSkeletonData(
        std::make_shared<SkeletonData>(std::vector<SkeletonAnimation>{{"attack", 0.1f}}));
  }

  // Set in the constructor and not owned here: it belongs to its scene object and dangles once
  // that object is destroyed.
  SkeletonGraphic* graphic_ = nullptr;
};

TEST_F(SkeletonGraphicTest, IsInvalidUntilInitialisedAndKeepsItsStateUnlessOverwritten) {
  EXPECT_FALSE(graphic_->IsValid());
  EXPECT_EQ(graphic_->GetAnimationState(), nullptr);
  graphic_->Initialize(false);
  ASSERT_TRUE(graphic_->IsValid());
  auto* state = graphic_->GetAnimationState();
  state->SetAnimation(0, *graphic_->GetSkeletonData()->FindAnimation("attack"), false);
  // Without the overwrite flag a second call must keep the same state object, with its running
  // track.
  graphic_->Initialize(false);
  EXPECT_EQ(graphic_->GetAnimationState(), state);
  EXPECT_NE(state->GetCurrent(0), nullptr);
  graphic_->Initialize(true);
  // The state is fetched anew because the local pointer belongs to the one the overwrite replaced.
  EXPECT_EQ(graphic_->GetAnimationState()->GetCurrent(0), nullptr);
  EXPECT_TRUE(graphic_->IsInSetupPose());
}

TEST_F(SkeletonGraphicTest, WithoutDataItStaysInvalidWithAWarning) {
  auto* bare = engine::SceneObject::Create("Bare")->AddComponent<SkeletonGraphic>();
  // Even a forced initialisation cannot make a state without data; the warning names the scene
  // object.
  bare->Initialize(true);
  EXPECT_FALSE(bare->IsValid());
  EXPECT_TRUE(log_.Contains("SkeletonGraphic Bare has no skeleton data"));
  bare->Update(1.0f);  // nothing to advance, no crash
}

TEST_F(SkeletonGraphicTest, ItsTickRunsTheClockByTimeScaleUnlessFrozen) {
  graphic_->Initialize(false);
  int completions = 0;
  graphic_->GetAnimationState()->AddCompleteListener(
      [&](const std::shared_ptr<TrackEntry>&) { ++completions; });
  const auto entry = graphic_->GetAnimationState()->SetAnimation(
      0, *graphic_->GetSkeletonData()->FindAnimation("attack"), false);
  graphic_->SetTimeScale(0.0f);
  StepFrames(10);
  EXPECT_FLOAT_EQ(entry->GetTrackTime(), 0.0f);
  graphic_->SetTimeScale(0.5f);
  // The scale is above zero by now, so only the freeze can hold the clock here.
  graphic_->SetFreeze(true);
  StepFrames(10);
  EXPECT_FLOAT_EQ(entry->GetTrackTime(), 0.0f);
  graphic_->SetFreeze(false);
  StepFrames(5);  // 5 frames of 0.02 s at half speed
  EXPECT_NEAR(entry->GetTrackTime(), 0.05f, 1e-5);
  EXPECT_EQ(completions, 0);
  // Eleven running frames make 11 × 0.02 × 0.5 = 0.11 s, just past the 0.1 s length, so the entry
  // completes once.
  StepFrames(6);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(graphic_->IsInSetupPose());
}

// The skeleton's own clock runs with the graphic's updates (by the time scale, not while
// frozen); setting it moves no track and reports nothing.
TEST_F(SkeletonGraphicTest, TheSkeletonClockFollowsUpdatesAndIsSetApartFromTheTracks) {
  graphic_->Initialize(false);
  int completions = 0;
  graphic_->GetAnimationState()->AddCompleteListener(
      [&](const std::shared_ptr<TrackEntry>&) { ++completions; });
  const auto entry = graphic_->GetAnimationState()->SetAnimation(
      0, *graphic_->GetSkeletonData()->FindAnimation("attack"), true);
  EXPECT_FLOAT_EQ(graphic_->GetSkeletonTime(), 0.0f);
  graphic_->SetTimeScale(2.0f);
  graphic_->Update(0.03f);
  EXPECT_FLOAT_EQ(graphic_->GetSkeletonTime(), 0.06f);
  graphic_->SetFreeze(true);
  graphic_->Update(1.0f);
  EXPECT_FLOAT_EQ(graphic_->GetSkeletonTime(), 0.06f);
  graphic_->SetSkeletonTime(0.0f);
  EXPECT_FLOAT_EQ(graphic_->GetSkeletonTime(), 0.0f);
  // The track keeps its 0.06 s (0.03 at double speed) although the skeleton's clock went back to
  // zero.
  EXPECT_FLOAT_EQ(entry->GetTrackTime(), 0.06f);
  EXPECT_EQ(completions, 0);
}

TEST_F(SkeletonGraphicTest, AListenerMayReinitialiseOrDestroyTheGraphicWhileItReports) {
  graphic_->Initialize(false);
  // Used again after the graphic was reinitialised, so the animation must belong to the skeleton
  // data and not to the state.
  const auto& attack = *graphic_->GetSkeletonData()->FindAnimation("attack");
  graphic_->GetAnimationState()->SetAnimation(0, attack, false);
  graphic_->GetAnimationState()->SetAnimation(1, attack, false);
  int reports = 0;
  graphic_->GetAnimationState()->AddCompleteListener([&](const std::shared_ptr<TrackEntry>&) {
    ++reports;
    graphic_->Initialize(true);  // the reporting state is replaced mid-event
  });
  // 0.2 s overruns attack on both tracks in one update, so the first report replaces the state
  // while the second is still due.
  graphic_->Update(0.2f);
  EXPECT_EQ(reports, 2);  // both tracks of the state the update began with
  EXPECT_EQ(graphic_->GetAnimationState()->GetCurrent(0), nullptr);

  graphic_->GetAnimationState()->SetAnimation(0, attack, false);
  graphic_->GetAnimationState()->AddCompleteListener([&](const std::shared_ptr<TrackEntry>&) {
    engine::DestroyImmediate(graphic_->GetSceneObject());
  });
  // Taken before the update, since the listener destroys the object and graphic_ may not be read
  // afterwards; the Ref turns false instead.
  const engine::Ref<SkeletonGraphic> watched(graphic_);
  graphic_->Update(0.2f);
  EXPECT_FALSE(watched);
}

}  // namespace
