#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "formations/SheetUnitAnimFixture.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace {

using orvessa::EnumTexSheetAnimType;
using orvessa::TroopsMgr;
using sheet_testing::Frame;
using sheet_testing::Sheet;

class SheetUnitFrames : public sheet_testing::SheetUnitAnimFixture {};

// A full cycle of any kind lasts MapObjUnitAnimRate seconds: the frame time is the rate over
// the frame count, and at 0.02 s a frame the sprite changes on the first frame the timer
// reaches it (the rest is dropped).
TEST_F(SheetUnitFrames, TheFrameTimeSplitsTheAnimationRateOverTheFrames) {
  struct Case {
    float rate;
    int frames;
    float frameTime;
    int framesPerSprite;
  };
  const Case cases[] = {{1.0f, 8, 0.125f, 7}, {1.0f, 4, 0.25f, 13}, {0.9f, 10, 0.09f, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " s over " << c.frames);
    TroopsMgr::MapObjUnitAnimRate = c.rate;
    Reinstall({{0, 1}, {1, c.frames}});
    animator_->UpdateAnimByAnimTypeID(EnumTexSheetAnimType::Walk);
    EXPECT_FLOAT_EQ(animator_->AnimationRate(), c.frameTime);
    for (int change = 0; change < c.frames + 2; ++change) {
      ASSERT_EQ(FramesUntilBodyChanges(), c.framesPerSprite) << "change " << change;
      EXPECT_EQ(Body().kind, 1);
      EXPECT_EQ(Body().index, (change + 1) % c.frames) << "in order, wrapping to 0";
    }
  }
}

// Units given their sheets in the same frame start their cycles at frames drawn from the
// engine's generator, so they do not all change sprite together; the same seed gives the same
// start frames again.
TEST_F(SheetUnitFrames, UnitsInstalledTogetherStartOnFramesDrawnFromTheSeededGenerator) {
  Sheet walk = MakeSheet({{0, 8}});
  auto startFrames = [&] {
    std::vector<int> starts;
    for (int i = 0; i < 6; ++i) {
      auto* other =
          engine::SceneObject::Create("Other")->AddComponent<orvessa::TexSheetAnimBehaviour>();
      other->InitSprites(walk.table, nullptr, EnumTexSheetAnimType::Idle, nullptr);
      other->UpdateSprite();
      starts.push_back(Shown(other->m_sr.Get()).index);
    }
    return starts;
  };
  engine::Random::InitState(5);
  const std::vector<int> first = startFrames();
  EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 1u) << "not all alike";
  engine::Random::InitState(5);
  EXPECT_EQ(startFrames(), first);
}

// A kind with no frames gives no start frame to draw and a frame time that never completes:
// the unit keeps what it showed, and the generator is not touched.
TEST_F(SheetUnitFrames, AKindWithoutFramesDrawsNothingAndShowsNothingNew) {
  Install({{0, 4}, {1, 0}});
  ASSERT_GT(FramesUntilBodyChanges(), 0);
  const Frame before = Body();

  engine::Random::InitState(77);
  animator_->UpdateAnimByAnimTypeID(EnumTexSheetAnimType::Walk);
  const float next = engine::Random::Value();
  engine::Random::InitState(77);
  EXPECT_EQ(engine::Random::Value(), next) << "no draw for an empty list";

  EXPECT_EQ(animator_->CurAnimType(), EnumTexSheetAnimType::Walk);
  EXPECT_EQ(FramesUntilBodyChanges(100), -1);
  EXPECT_EQ(Body(), before);
  animator_->UpdateSprite();
  EXPECT_EQ(Body(), before);
}

// With the random delay on (BCloseRandomUpdate false), an animation change waits for a delay
// drawn from [0, RandomDoUpdateTimerLimit], capped at GRandomDoUpdateTimer, before its first
// frame step; with it off the first step comes after one frame time.
TEST_F(SheetUnitFrames, AnAnimationChangeWaitsForTheRandomDelayWhenItIsOn) {
  struct Case {
    bool closed;
    float limit;
    float cap;
    int earliest;  // frames, at 0.02 s each: the frame time of 0.125 s is 7 frames
    int latest;
  };
  const Case cases[] = {
      {true, 0.6f, 1.0f, 7, 7},
      {false, 0.6f, 1.0f, 8, 7 + 31},  // the delay's frames (up to 0.6 s) and the one it ends in
      {false, 5.0f, 0.1f, 8, 7 + 6},   // the cap holds it to 0.1 s
  };
  for (const Case& c : cases) {
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
      SCOPED_TRACE(testing::Message() << "closed " << c.closed << " limit " << c.limit << " cap "
                                      << c.cap << " seed " << seed);
      TroopsMgr::BCloseRandomUpdate = c.closed;
      TroopsMgr::RandomDoUpdateTimerLimit = c.limit;
      TroopsMgr::GRandomDoUpdateTimer = c.cap;
      engine::Random::InitState(seed);
      Reinstall({{0, 8}, {1, 8}, {2, 8}});
      animator_->UpdateAnimByAnimTypeID(EnumTexSheetAnimType::Walk);
      const int frames = FramesUntilBodyChanges();
      EXPECT_GE(frames, c.earliest);
      EXPECT_LE(frames, c.latest);
      EXPECT_EQ(Body().kind, 1);
    }
  }
}

// With pauses on, a cycle that has ended holds frame 0 until the pause period next completes,
// and a turn waits meanwhile; then the cycle goes on.
TEST_F(SheetUnitFrames, APauseBetweenCyclesHoldsFrameZeroAndSuspendsTurning) {
  TroopsMgr::IsOpenMapObjUnitAnimtorPalyInterval = true;
  TroopsMgr::MapObjUnitAnimtorPalyIntervalMin = 3.0f;
  TroopsMgr::MapObjUnitAnimtorPalyIntervalMax = 3.0f;
  TroopsMgr::MapObjUnitAnimRate = 0.2f;  // 4 frames of 0.05 s: a sprite every 3 frames
  Reinstall({{0, 4}});
  // Run until the cycle wraps to frame 0.
  int frames = 0;
  while (Body().index != 0 && frames < 40) {
    Step();
    ++frames;
  }
  ASSERT_EQ(Body().index, 0);
  animator_->UpdateOrientationByDire(90.0f, nullptr, false);
  StepFrames(50);  // 1 s: well inside the 3 s period
  EXPECT_EQ(Body().index, 0) << "held";
  EXPECT_EQ(animator_->CurDirection(), 0.0f) << "no turning while waiting";
  StepFrames(150);
  EXPECT_NE(animator_->CurDirection(), 0.0f) << "the period completed";
}

// Dead plays the death frames once: the last one stays on screen for one frame time, then the
// callback runs once and the animator is cleared. A second Dead meanwhile is ignored and its
// callback never runs; without a Dead kind the callback runs at once.
TEST_F(SheetUnitFrames, DeathPlaysOnceAndASecondDeathIsIgnored) {
  TroopsMgr::MapObjUnitAnimRate = 0.33f;  // 3 death frames of 0.11 s: 6 frames each
  Install({{0, 4}, {3, 3}});
  int first = 0;
  int second = 0;
  animator_->Dead([&first] { ++first; });
  animator_->Dead([&second] { ++second; });
  EXPECT_TRUE(animator_->IsPlayingDead());
  std::vector<int> shown;
  for (int i = 0; i < 40 && first == 0; ++i) {
    Step();
    if (Body().kind == 3 && (shown.empty() || shown.back() != Body().index)) {
      shown.push_back(Body().index);
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2}));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(animator_->IsEmpty());
  EXPECT_EQ(Body(), (Frame{0, 3, 2, false})) << "the last death frame stays";
  StepFrames(20);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(Body(), (Frame{0, 3, 2, false}));

  animator_->Clear();
  Install({{0, 4}});
  int atOnce = 0;
  animator_->Dead([&atOnce] { ++atOnce; });
  EXPECT_EQ(atOnce, 1);
  EXPECT_TRUE(animator_->IsEmpty());
}

// The attack-facing callback runs once, with true, when the kind changes to one that is not
// Attack.
TEST_F(SheetUnitFrames, TheAttackFacingCallbackRunsWhenAnotherKindThanAttackIsShown) {
  Install({{0, 2}, {1, 2}, {2, 2}});
  std::vector<bool> calls;
  animator_->UpdateToward([&calls](bool done) { calls.push_back(done); });
  animator_->UpdateAnimByAnimTypeID(EnumTexSheetAnimType::Attack);
  EXPECT_TRUE(calls.empty());
  animator_->UpdateAnimByAnimTypeID(EnumTexSheetAnimType::Walk);
  animator_->UpdateAnimByAnimTypeID(EnumTexSheetAnimType::Idle);
  EXPECT_EQ(calls, std::vector<bool>{true});
}

// Stop freezes the frames and turns until Recover; a kind or an orientation the table lacks
// changes nothing.
TEST_F(SheetUnitFrames, StopFreezesAndMissingKindsAreSkipped) {
  Install({{0, 4}}, {0, 45, 90});
  ASSERT_GT(FramesUntilBodyChanges(), 0);
  animator_->Stop();
  animator_->UpdateOrientationByDire(90.0f, nullptr, false);
  EXPECT_EQ(FramesUntilBodyChanges(30), -1);
  EXPECT_EQ(animator_->CurDirection(), 0.0f);
  animator_->Recover();
  EXPECT_GT(FramesUntilBodyChanges(), 0);
  EXPECT_GT(animator_->CurDirection(), 0.0f);

  animator_->UpdateAnimByAnimTypeID(EnumTexSheetAnimType::Attack);
  EXPECT_EQ(animator_->CurAnimType(), EnumTexSheetAnimType::Idle);

  // 180 is not in this table: the turn shows it with the warning and draws nothing new there.
  animator_->Interrupt();
  animator_->UpdateOrientationByDireImmediate(90.0f);
  animator_->UpdateOrientationByDire(180.0f, nullptr, false);
  StepFrames(60);
  EXPECT_EQ(animator_->CurOrientation(), 180);
  EXPECT_TRUE(log_.Contains("Not found in sprites, ori:180 name:Unit"));
  EXPECT_EQ(FramesUntilBodyChanges(30), -1);
}

// Sheets installed while the unit plays take over at its next frame step, body and shadow,
// although the kind and the orientation shown stay the same and the old sheets are gone.
TEST_F(SheetUnitFrames, SheetsInstalledWhilePlayingShowFromTheNextFrameStep) {
  Install({{0, 4}});
  ASSERT_GT(FramesUntilBodyChanges(), 0);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Install({{0, 4}});  // the previous sheets are dropped by their only other holder
    ASSERT_GT(FramesUntilBodyChanges(), 0);
    EXPECT_EQ(bodySheet_.where.count(body_->GetSprite().Get()), 1u);
    EXPECT_EQ(shadowSheet_.where.count(shadow_->GetSprite().Get()), 1u);
  }
}

}  // namespace
