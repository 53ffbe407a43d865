#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "formations/SheetUnitAnimFixture.h"
#include "formations/TexSheetOrientation.h"
#include "marches/BiologyAttr.h"
#include "marches/MapBiologyMgr.h"
#include "marches/UnitType.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Time.h"

namespace {

using orvessa::EnumTexSheetAnimType;
using orvessa::UnitType;
using sheet_testing::Frame;

class SheetUnitDirections : public sheet_testing::SheetUnitAnimFixture {
 protected:
  SheetUnitDirections() {
    unit_->GetTransform()->SetLocalScale(engine::Vector3(1.5f, 1.0f, 1.0f));
    Install({{0, 8}, {1, 8}});
  }

  float ScaleX() const { return unit_->GetTransform()->LocalScale().x; }
};

// The shown sheet orientation and the mirroring of a direction: the left-hand half is drawn
// from the right-hand sheets with the x scale negated; 360 and more, and below 0, keep the
// mirroring the unit had. The scale's size is never touched.
TEST_F(SheetUnitDirections, ADirectionShowsItsSheetOrientationMirroredOnTheLeftHalf) {
  struct Case {
    float dire;
    bool mirroredBefore;
    int orientation;
    bool mirrored;
  };
  const Case cases[] = {
      {200.0f, false, 180, true},  {170.0f, true, 180, false},  {350.0f, false, 0, true},
      {360.0f, true, 0, true},     {360.0f, false, 0, false},   {22.5f, true, 0, false},
      {22.6f, false, 45, false},   {67.5f, false, 45, false},   {67.6f, false, 90, false},
      {157.5f, false, 135, false}, {157.6f, false, 180, false}, {202.5f, false, 180, true},
      {202.6f, false, 135, true},  {292.6f, false, 45, true},   {337.5f, false, 45, true},
      {337.6f, false, 0, true},    {180.0f, true, 180, false},  {-10.0f, true, 0, true},
      {0.0f, true, 0, false},      {450.0f, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dire << (c.mirroredBefore ? " from mirrored" : ""));
    unit_->GetTransform()->SetLocalScale(
        engine::Vector3(c.mirroredBefore ? -1.5f : 1.5f, 1.0f, 1.0f));
    EXPECT_TRUE(animator_->UpdateOrientationByDireImmediate(c.dire));
    EXPECT_EQ(animator_->CurOrientation(), c.orientation);
    EXPECT_EQ(ScaleX(), c.mirrored ? -1.5f : 1.5f);
    EXPECT_EQ(animator_->CurDirection(), c.dire);
    EXPECT_FALSE(animator_->IsTurning());
  }
}

// What the unit draws after an immediate turn comes from the orientation's own frames.
TEST_F(SheetUnitDirections, TheFramesDrawnAreThoseOfTheShownOrientation) {
  for (const float dire : {100.0f, 250.0f, 300.0f}) {
    animator_->UpdateOrientationByDireImmediate(dire);
    ASSERT_GT(FramesUntilBodyChanges(), 0);
    EXPECT_EQ(Body().orientation, orvessa::TexPlayOrientationOfDirection(dire)) << dire;
    EXPECT_EQ(ShadowShown().orientation, Body().orientation) << dire;
    EXPECT_EQ(ShadowShown().index, Body().index) << dire;
  }
}

// A gradual turn goes the shorter way, through 0/360 when that is shorter, straight on when
// both ways are as long; it ends exactly at the wanted direction and calls back once with it.
// Negative directions are taken by their size and those above 360 modulo 360.
TEST_F(SheetUnitDirections, AGradualTurnTakesTheShorterWayAndEndsOnTheWantedDirection) {
  struct Case {
    float from;
    float to;
    float wanted;
    bool clockwise;
    bool passesZero;
    bool upward;
  };
  const Case cases[] = {
      {350.0f, 10.0f, 10.0f, true, true, true},   {10.0f, 350.0f, 350.0f, false, true, false},
      {0.0f, 180.0f, 180.0f, true, false, true},  {0.0f, -90.0f, 90.0f, true, false, true},
      {0.0f, 450.0f, 90.0f, true, false, true},   {200.0f, 30.0f, 30.0f, false, false, false},
      {300.0f, 100.0f, 100.0f, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    animator_->UpdateOrientationByDireImmediate(c.from);
    std::vector<float> ends;
    EXPECT_EQ(animator_->UpdateOrientationByDire(
                  c.to, [&ends](float dire) { ends.push_back(dire); }, false),
              c.clockwise);
    EXPECT_EQ(animator_->WantedDirection(), c.wanted);

    bool wrapped = false;
    float last = c.from;
    int frames = 0;
    while (animator_->IsTurning() && frames < 400) {
      Step();
      ++frames;
      const float now = animator_->CurDirection();
      // Each frame moves one step (2 degrees at 0.02 s a frame) the way the turn runs, or
      // wraps once across 0/360.
      const float moved = now - last;
      if (std::fabs(moved) > 180.0f) {
        EXPECT_TRUE(c.passesZero) << "wrapped at frame " << frames;
        EXPECT_FALSE(wrapped) << "wrapped twice";
        wrapped = true;
      } else if (animator_->IsTurning()) {
        EXPECT_NEAR(moved, c.upward ? 2.0f : -2.0f, 1e-3f) << "frame " << frames;
      }
      last = now;
    }
    EXPECT_EQ(wrapped, c.passesZero);
    EXPECT_EQ(animator_->CurDirection(), c.wanted);
    EXPECT_EQ(ends, std::vector<float>{c.wanted});
  }
}

// Crossing 0/360 upward, the direction reaches 360 or more and starts again at one step past
// 0; downward it reaches 0 or less and starts again one step below 360.
TEST_F(SheetUnitDirections, ATurnAcrossNorthRestartsOneStepPastTheWrap) {
  struct Case {
    float from;
    float to;
    bool upward;
  };
  for (const Case& c : {Case{350.0f, 10.0f, true}, Case{10.0f, 350.0f, false}}) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    animator_->UpdateOrientationByDireImmediate(c.from);
    animator_->UpdateOrientationByDire(c.to, nullptr, false);
    std::vector<float> path;
    for (int i = 0; i < 20 && animator_->IsTurning(); ++i) {
      Step();
      path.push_back(animator_->CurDirection());
    }
    bool reachedWrap = false;
    bool restarted = false;
    for (const float dire : path) {
      if (c.upward ? dire >= 360.0f - 1e-3f : dire <= 1e-3f) reachedWrap = true;
      if (reachedWrap && std::fabs(dire - (c.upward ? 2.0f : 358.0f)) < 1e-2f) restarted = true;
    }
    EXPECT_TRUE(reachedWrap);
    EXPECT_TRUE(restarted);
    EXPECT_EQ(path.back(), c.to);
  }
}

// Turning steps change the shown orientation at the 22.5-degree borders; the new orientation
// starts its count at frame 0, so the next frame drawn is its frame 1. Carts and scouts snap to
// the wanted direction in their first turning frame, without the end callback.
TEST_F(SheetUnitDirections, SoldiersStepThroughOrientationsWhileCartsAndScoutsSnap) {
  animator_->UpdateOrientationByDireImmediate(0.0f);
  int ended = 0;
  animator_->UpdateOrientationByDire(
      90.0f, [&ended](float) { ++ended; }, false);
  int frames = 0;
  while (animator_->CurOrientation() == 0 && frames < 50) {
    Step();
    ++frames;
  }
  EXPECT_EQ(animator_->CurOrientation(), 45);
  EXPECT_GT(animator_->CurDirection(), 22.5f);
  EXPECT_LE(animator_->CurDirection(), 24.5f);
  ASSERT_GT(FramesUntilBodyChanges(), 0);
  EXPECT_EQ(Body(), (Frame{45, 0, 1, false}));

  for (const UnitType type : {UnitType::Scout, UnitType::Transport}) {
    SCOPED_TRACE(orvessa::UnitTypeName(type));
    animator_->unitType = type;
    animator_->UpdateOrientationByDireImmediate(0.0f);
    ended = 0;
    animator_->UpdateOrientationByDire(
        90.0f, [&ended](float) { ++ended; }, false);
    Step();
    EXPECT_EQ(animator_->CurDirection(), 90.0f);
    EXPECT_EQ(animator_->CurOrientation(), 90);
    EXPECT_EQ(ended, 0) << "a snap from afar calls no end";
  }
}

// The step per frame is fixed on the first turning frame: frame delta × turnActionRate with a
// unit attribute, frame delta × 100 without; later frame times do not change it, and a Clear
// computes it anew.
TEST_F(SheetUnitDirections, TheTurnStepIsFixedOnTheFirstTurningFrame) {
  orvessa::MapBiologyMgr::biologyAttrs.push_back(
      std::make_shared<orvessa::BiologyAttr>(31, UnitType::Troop, 50.0f, 0.0f));
  struct Case {
    int attributeId;
    float step;
  };
  for (const Case& c : {Case{31, 1.0f}, Case{0, 2.0f}, Case{99, 2.0f}}) {
    SCOPED_TRACE(testing::Message() << "id " << c.attributeId);
    Reinstall({{0, 8}});
    animator_->id = c.attributeId;
    animator_->UpdateOrientationByDire(120.0f, nullptr, false);
    Step();
    EXPECT_NEAR(animator_->CurDirection(), c.step, 1e-4f);
    engine::Time::SetTimeScale(3.0f);
    StepFrames(2);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(animator_->CurDirection(), 3 * c.step, 1e-4f) << "the step kept its size";
  }
}

// DoTurnTo turns in the sense the last UpdateOrientationByDire left (straight on by default);
// Interrupt ends a turn where it stands.
TEST_F(SheetUnitDirections, DoTurnToKeepsTheLastSenseAndInterruptEndsTheTurnAtTheTarget) {
  animator_->UpdateOrientationByDireImmediate(300.0f);
  animator_->DoTurnTo(20.0f);
  Step();
  EXPECT_NEAR(animator_->CurDirection(), 298.0f, 1e-3f) << "straight toward 20, downward";

  animator_->Interrupt();
  EXPECT_FALSE(animator_->IsTurning());
  EXPECT_EQ(animator_->CurDirection(), 20.0f);
  Step();
  EXPECT_EQ(animator_->CurDirection(), 20.0f);
}

// A direction that is not a number is refused with a warning: the unit keeps what it shows.
TEST_F(SheetUnitDirections, DirectionsThatAreNoNumbersAreRefused) {
  animator_->UpdateOrientationByDireImmediate(100.0f);
  EXPECT_FALSE(animator_->UpdateOrientationByDireImmediate(std::nanf("")));
  animator_->UpdateOrientationByDire(INFINITY, nullptr, false);
  animator_->DoTurnTo(std::nanf(""));
  StepFrames(3);
  EXPECT_EQ(animator_->CurDirection(), 100.0f);
  EXPECT_FALSE(animator_->IsTurning());
  EXPECT_TRUE(log_.Contains("is not a number"));
}

}  // namespace
