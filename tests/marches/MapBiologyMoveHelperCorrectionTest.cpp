#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MapBiologyMoveHelperFixture.h"
#include "platform/engine/core/Random.h"

namespace move_helper_test {
namespace {

using MoveHelperCorrectionTest = MoveHelperFixture;

// A correction on the same path: the real walker jumps, the drawn one pursues it at ten times
// the speed, along the path (back along it when it was ahead), and takes the real position once
// it has caught up; then both walk on at the path speed to the end.
TEST_F(MoveHelperCorrectionTest, PursuitCatchesUpAlongThePath) {
  struct Case {
    const char* name;
    Path path;
    Vector3 objectStart;
    int framesBefore;
    Vector3 correction;
    int pursuitType;
    Vector3 firstStep;  // the object's move on the first frame after the correction
    int maxFrames;      // frames until the pursuit has ended
    bool viaCorner;     // the drawn walker goes back round the corner
  };
  const Case cases[] = {
      {"the real walker 30 ahead",
       StraightPath(),
       World(10000, 10000),
       50,
       {120, 0, 60},
       2,
       {6, 0, 0},
       8,
       false},
      // Beside the path and nearer the real target: the pursuit ends at once with a jump.
      {"the drawn walker off the path",
       StraightPath(),
       {100, 0, 80},
       0,
       {90, 0, 60},
       2,
       {91.2f - 100, 0, 60 - 80},
       1,
       false},
      {"the real walker 20 behind",
       StraightPath(),
       World(10000, 10000),
       50,
       {70, 0, 60},
       1,
       {-6, 0, 0},
       6,
       false},
      {"the real walker behind the corner",
       CornerPath(),
       World(10000, 10000),
       550,
       {200, 0, 60},
       1,
       {0, 0, -6},
       60,
       true},
  };
  for (const Case& c : cases) {
    Walker& walker = MakeWalker(c.objectStart);
    MapBiologyMoveHelper& helper = *walker.helper;
    walker.Start(0, World(10000, 10000), c.path);
    StepFrames(c.framesBefore);

    helper.DoSamePathUpdate(c.correction, nullptr);
    EXPECT_TRUE(MapBiologyMoveHelperAccess::Pursuing(helper)) << c.name;
    EXPECT_EQ(MapBiologyMoveHelperAccess::PursuitType(helper), c.pursuitType) << c.name;
    EXPECT_FLOAT_EQ(MapBiologyMoveHelperAccess::ClinetSpeed(helper), kSpeed * 10) << c.name;

    Vector3 before = walker.Position();
    Step();
    // Within a fifth of a unit: after the corner the drawn walker heads from where it took the
    // point, a little off the path.
    ExpectNear(walker.Position() - before, c.firstStep, 0.2f, std::string(c.name) + ": first step");
    const Vector3 corner = World(60000, 10000);
    float nearestCorner = Vector3::Distance(walker.Position(), corner);
    int frames = 1;
    if (MapBiologyMoveHelperAccess::Pursuing(helper)) {
      frames += StepFramesUntil(c.maxFrames, [&] {
        nearestCorner = std::min(nearestCorner, Vector3::Distance(walker.Position(), corner));
        return !MapBiologyMoveHelperAccess::Pursuing(helper);
      });
    }
    EXPECT_LE(frames, c.maxFrames) << c.name;
    EXPECT_EQ(nearestCorner <= 1.0f, c.viaCorner) << c.name << ": " << nearestCorner;
    // The drawn walker took the real position, then made one step at the path speed.
    EXPECT_NEAR(
        Vector3::Distance(walker.Position(), MapBiologyMoveHelperAccess::RealTransPos(helper)),
        kStepAtSpeed, 1e-3f)
        << c.name;
    EXPECT_FLOAT_EQ(MapBiologyMoveHelperAccess::ClinetSpeed(helper), kSpeed) << c.name;
    before = walker.Position();
    Step();
    EXPECT_NEAR(Vector3::Distance(walker.Position(), before), kStepAtSpeed, 1e-3f) << c.name;

    StepFramesUntil(1500, [&] { return !helper.GetMoveState(); });
    EXPECT_FALSE(helper.GetMoveState()) << c.name;
    EXPECT_LE(Vector3::Distance(walker.Position(), World(c.path.back().x, c.path.back().y)), 1.0f)
        << c.name;
    EXPECT_EQ(walker.overs, 1) << c.name;
  }
}

// Corrections in a row: the second finds the drawn walker on its way back, past the segments
// the real points have; it goes on back along the path from where it stands.
TEST_F(MoveHelperCorrectionTest, SecondCorrectionDuringAWayBackFollowsThePath) {
  const Path path = {{10000, 10000}, {60000, 10000}, {60000, 60000}, {10000, 60000}};
  const Vector3 third = World(60000, 60000);
  const Vector3 last = World(10000, 60000);
  Walker& walker = MakeWalker(World(10000, 10000));
  walker.Start(0, World(10000, 10000), path);
  StepFrames(1050);  // 30 units along the third segment
  walker.helper->DoSamePathUpdate({200, 0, 60}, nullptr);
  Step();
  walker.helper->DoSamePathUpdate({201, 0, 60}, nullptr);
  EXPECT_EQ(MapBiologyMoveHelperAccess::PursuitType(*walker.helper), 1);

  const Vector3 before = walker.Position();
  Step();
  ExpectNear(walker.Position() - before, {6, 0, 0}, 0.2f, "back toward the third point");
  float nearestThird = Vector3::Distance(walker.Position(), third);
  float nearestLast = Vector3::Distance(walker.Position(), last);
  StepFramesUntil(200, [&] {
    nearestThird = std::min(nearestThird, Vector3::Distance(walker.Position(), third));
    nearestLast = std::min(nearestLast, Vector3::Distance(walker.Position(), last));
    return !MapBiologyMoveHelperAccess::Pursuing(*walker.helper);
  });
  EXPECT_FALSE(MapBiologyMoveHelperAccess::Pursuing(*walker.helper));
  EXPECT_LE(nearestThird, 3.0f);  // within half a pursuit step: it goes round that corner
  EXPECT_GT(nearestLast, 200.0f);
  StepFramesUntil(2000, [&] { return !walker.helper->GetMoveState(); });
  EXPECT_LE(Vector3::Distance(walker.Position(), last), 1.0f);
  EXPECT_EQ(walker.overs, 1);
}

// A correction within a unit ahead of the drawn walker on its segment leaves it walking without
// a pursuit.
TEST_F(MoveHelperCorrectionTest, CorrectionWithinAUnitOfTheDrawnWalkerStartsNoPursuit) {
  Walker& walker = MakeWalker(World(10000, 10000));
  walker.Start(0, World(10000, 10000), StraightPath());
  StepFrames(50);
  const Vector3 before = walker.Position();
  walker.helper->UpdataPos(before + Vector3(0.5f, 0, 0), nullptr);
  EXPECT_FALSE(MapBiologyMoveHelperAccess::Pursuing(*walker.helper));
  Step();
  EXPECT_NEAR(Vector3::Distance(walker.Position(), before), kStepAtSpeed, 1e-3f);
}

// A re-anchoring that lands on the last point ends the walk at once: the real walker would have
// nowhere to go and the drawn one would stand for ever with the walk still flagged.
TEST_F(MoveHelperCorrectionTest, LandingOnTheLastPointEndsTheWalk) {
  struct Case {
    const char* name;
    std::function<void(MapBiologyMoveHelper&)> land;
  };
  const Case cases[] = {
      {"a correction onto the last point",
       [](MapBiologyMoveHelper& h) { h.DoSamePathUpdate(World(60000, 10000), nullptr); }},
      // Without an id the final position is the last point; the object is 270 from it.
      {"a stop far from the end", [](MapBiologyMoveHelper& h) { h.OutOverMove(); }},
  };
  for (const Case& c : cases) {
    Walker& walker = MakeWalker(World(10000, 10000));
    walker.Start(0, World(10000, 10000), StraightPath());
    StepFrames(50);
    const Vector3 stopped = walker.Position();

    c.land(*walker.helper);
    EXPECT_FALSE(walker.helper->GetMoveState()) << c.name;
    EXPECT_EQ(walker.overs, 1) << c.name;
    EXPECT_TRUE(walker.helper->RealPos().Equals(Vector3::Zero())) << c.name;
    EXPECT_TRUE(walker.helper->ClinetPos().Equals(Vector3::Zero())) << c.name;
    StepFrames(20);
    EXPECT_TRUE(walker.Position().Equals(stopped)) << c.name;
    EXPECT_EQ(walker.overs, 1) << c.name;
    EXPECT_EQ(walker.moves, 50) << c.name;
  }
  EXPECT_TRUE(log_.Errors().empty());
  EXPECT_TRUE(log_.Warnings().empty());
}

// A stop with the drawn object within a unit of the final position (or without one: no
// stored position for the id) ends the walk at once.
TEST_F(MoveHelperCorrectionTest, StopNearTheFinalPositionEndsAtOnce) {
  struct Case {
    const char* name;
    int64_t id;
    Path path;
    int framesBefore;
  };
  const Case cases[] = {
      // The path comes back to 0.6 from the object.
      {"within a unit of the last point", 0, {{10000, 10000}, {60000, 10000}, {10100, 10000}}, 0},
      {"an id without a stored position", 7, StraightPath(), 50},
  };
  for (const Case& c : cases) {
    Walker& walker = MakeWalker(World(10000, 10000));
    walker.Start(c.id, World(10000, 10000), c.path);
    StepFrames(c.framesBefore);
    const Vector3 stopped = walker.Position();

    walker.helper->OutOverMove();
    EXPECT_FALSE(walker.helper->GetMoveState()) << c.name;
    EXPECT_EQ(walker.overs, 1) << c.name;
    StepFrames(10);
    EXPECT_TRUE(walker.Position().Equals(stopped)) << c.name;
  }
}

// A corrected position more than 10 from every segment: a warning (after the error line and a
// second try with the stored position for a creature with an id), every real point passed, and
// the walk going on in its last direction.
TEST_F(MoveHelperCorrectionTest, FarPositionIsLoggedAndTheWalkGoesOn) {
  const std::string dump =
      "-lp:(10000.00, 10000.00), wp:(60.00, 0.00, 60.00), state:True"
      "-lp:(60000.00, 10000.00), wp:(360.00, 0.00, 60.00), state:True";
  struct Case {
    int64_t id;
    std::vector<std::string> errors;
    std::string warning;
  };
  const Case cases[] = {
      {0,
       {},
       "Warning: 1 map biology real position too far from the path! id:0 - wp:(200.00, 0.00, "
       "200.00) - path:" +
           dump},
      {5,
       {"aaaaaaaaaaaaaaa id:5"},
       "Warning: 2 map biology real position too far from the path! id:5 - wp:(200.00, 0.00, "
       "200.00) - path:" +
           dump},
  };
  for (const Case& c : cases) {
    log_.Clear();
    Walker& walker = MakeWalker(World(10000, 10000));
    walker.Start(c.id, World(10000, 10000), StraightPath());
    StepFrames(50);

    walker.helper->DoSamePathUpdate({200, 0, 200}, nullptr);
    EXPECT_EQ(log_.Errors(), c.errors) << c.id;
    EXPECT_EQ(log_.Warnings(), std::vector<std::string>{c.warning}) << c.id;
    for (const auto& point : MapBiologyMoveHelperAccess::RealPoints(*walker.helper)) {
      EXPECT_TRUE(point.moveState) << c.id;
    }
    const Vector3 before = walker.Position();
    StepFrames(10);
    EXPECT_TRUE(walker.helper->GetMoveState()) << c.id;
    ExpectNear(walker.Position(), before + Vector3(10 * kStepAtSpeed, 0, 0), 1e-3f);
  }
}

// The developer's restart puts the real walker on a whole map distance of a segment before the
// last one and lets the drawn walker pursue it; an idle mover has nothing to restart.
TEST_F(MoveHelperCorrectionTest, TestRestartsTheRunningWalkFromARandomPoint) {
  Walker& walker = MakeWalker(World(10000, 10000));
  walker.Start(4, World(10000, 10000), CornerPath());
  StepFrames(50);
  for (int seed : {1, 38, 977}) {
    engine::Random::InitState(seed);
    walker.helper->test();
    const Vector3 real = MapBiologyMoveHelperAccess::RealTransPos(*walker.helper);
    EXPECT_FLOAT_EQ(real.z, 60.0f) << seed;
    EXPECT_GE(real.x, 60.0f) << seed;
    EXPECT_LT(real.x, 360.0f) << seed;
    EXPECT_EQ(MapBiologyMoveHelperAccess::PursuitType(*walker.helper), 2) << seed;
    StepFrames(5);
  }
  StepFramesUntil(3000, [&] { return !walker.helper->GetMoveState(); });
  EXPECT_EQ(walker.overs, 1);

  walker.helper->test();
  EXPECT_TRUE(log_.Contains("MapBiologyMoveHelper.test: no path segment to restart on! id:4"));
  EXPECT_FALSE(walker.helper->GetMoveState());
}

}  // namespace
}  // namespace move_helper_test
