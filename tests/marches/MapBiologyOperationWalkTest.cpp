// The classic walk: speed, segment jumps, arrival, the chase of the walker, the end of a path
// and new points while walking.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "marches/MapBiologyOperationFixture.h"
#include "marches/TroopsMgr.h"
#include "marches/UnitType.h"

namespace mover_test {
namespace {

using orvessa::TroopsMgr;

class MoverWalkTest : public MoverFixture {
 protected:
  // A point `dx` map-coordinate units along x from the walker's start.
  static engine::Vector3 Ahead(int32_t dx, int32_t dy = 0) {
    return At(kOriginX + dx, kOriginY + dy);
  }
};

TEST_F(MoverWalkTest, WalksAtTheGivenSpeedOrTheDefaultWhenNeitherCallNorCreatureGivesOne) {
  struct Case {
    const char* name;
    float speed;
    float defaultSpeed;
    float expected;
  };
  const Case cases[] = {
      {"speed 0, no creature speed: the default 100", 0.0f, 100.0f, 100.0f},
      {"speed 0, no creature speed: a default the settings changed", 0.0f, 250.0f, 250.0f},
      {"a given speed", 40.0f, 100.0f, 40.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    walker_->GetTransform()->SetPosition(Ahead(0));
    TroopsMgr::MapObjMoveDefaultSpeed = c.defaultSpeed;
    ASSERT_TRUE(Walk({Ahead(0), Ahead(5000)}, c.speed));
    EXPECT_EQ(mover_->moveSpeed, c.expected);
    Frames(50);  // one second
    EXPECT_NEAR(CoordDistance(Ahead(0), Position()), c.expected, 3.0f);
  }
}

TEST_F(MoverWalkTest, SegmentsTooShortToWalkAreJumpedInOneTick) {
  // 10 units at speed 100 take 0.1 s: jumped. The handler hears every jumped point and the object
  // stands on the last of them in the same tick.
  const engine::Vector3 a = Ahead(0);
  const engine::Vector3 b = Ahead(10);
  const engine::Vector3 c = Ahead(20);
  const engine::Vector3 far = Ahead(2020);
  ASSERT_TRUE(Walk({a, b, c, far}, 100.0f));
  EXPECT_EQ(heard_.StartPoints(), (std::vector<engine::Vector3>{b, c, far}))
      << "two jumped at the start, then the walked segment";
  EXPECT_EQ(Position(), c);

  // On arrival during the walk: the 10-unit segments after a walked one go in the arrival tick.
  // With an arrival distance below one map unit the object arrives on the point (or passes it
  // by less than a step), so what follows it is the 10-unit segment itself.
  TroopsMgr::MIN_MOVE_CHECK_DISTANCE = 0.005f;
  heard_.Clear();
  walker_->GetTransform()->SetPosition(a);
  const engine::Vector3 d = Ahead(1020);
  const engine::Vector3 e = Ahead(1030);
  ASSERT_TRUE(Walk({a, Ahead(1000), Ahead(1010), d, e, Ahead(3030)}, 100.0f));
  int frames = 0;
  while (heard_.StartPoints().size() < 2 && frames < 600) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(heard_.StartPoints(),
            (std::vector<engine::Vector3>{Ahead(1000), Ahead(1010), d, e, Ahead(3030)}));
  EXPECT_EQ(heard_.Story(), (std::vector<std::string>{"s", "s", "s", "s", "e0", "s"}))
      << "jumped points report their start only; the walked segment after them starts as usual";
  EXPECT_LE(CoordDistance(Position(), e), 3.0f) << "on the last jumped point, one step on";
}

TEST_F(MoverWalkTest, ArrivalDistanceFollowsThePathSpeed) {
  // Distinct settings show which one a speed uses: the object starts 3 world units before
  // point 1 (500 units, a walked segment), within the slower speeds' 4 but outside the faster
  // speeds' 2.
  TroopsMgr::MIN_MOVE_CHECK_DISTANCE = 4.0f;
  TroopsMgr::MIN_MOVE_CHECK_DISTANCE_SCOUT = 2.0f;
  struct Case {
    float speed;
    bool arrivesAtOnce;
  };
  for (const Case c : {Case{900.0f, true}, Case{950.0f, false}}) {
    SCOPED_TRACE(c.speed);
    heard_.Clear();
    walker_->GetTransform()->SetPosition(Ahead(500));
    ASSERT_TRUE(Walk({Ahead(0), Ahead(1000), Ahead(9000)}, c.speed));
    Frame();
    EXPECT_EQ(heard_.EndsWith(false), c.arrivesAtOnce ? 1 : 0);
  }
}

TEST_F(MoverWalkTest, TheWalkerUsesTheScaledFrameTimeAndTheRealOneWhileTheGameIsPaused) {
  struct Case {
    const char* name;
    double scaled;
    double real;
    float walked;  // in one second of real time
  };
  const Case cases[] = {
      {"playing", 0.02, 0.02, 100.0f},
      {"paused: the real frame time", 0.0, 0.02, 100.0f},
      {"fast: the scaled frame time", 0.04, 0.02, 200.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    walker_->GetTransform()->SetPosition(Ahead(0));
    ASSERT_TRUE(Walk({Ahead(0), Ahead(5000)}, 100.0f));
    Frames(50, c.scaled, c.real);
    EXPECT_NEAR(CoordDistance(Ahead(0), Position()), c.walked, 3.0f);
  }
}

TEST_F(MoverWalkTest, AnObjectNearTheWalkerKeepsUpAndOneFarAwayClosesAtThreeTimesTheGap) {
  struct Case {
    float offset;    // world units beside the walker's point
    float expected;  // world units moved in one frame; < 0: lands on the walker's point
  };
  for (const Case c : {Case{0.3f, -1.0f}, Case{2.0f, 0.12f}}) {
    SCOPED_TRACE(c.offset);
    walker_->GetTransform()->SetPosition(Ahead(0));
    ASSERT_TRUE(Walk({Ahead(0), Ahead(5000)}, 100.0f));
    Frames(5);
    const engine::Vector3 beside =
        MapBiologyOperationAccess::WalkerPoint(*mover_) + engine::Vector3(0.0f, 0.0f, c.offset);
    walker_->GetTransform()->SetPosition(beside);
    Frame();
    if (c.expected < 0.0f) {
      EXPECT_EQ(Position(), MapBiologyOperationAccess::WalkerPoint(*mover_));
    } else {
      EXPECT_NEAR(engine::Vector3::Distance(beside, Position()), c.expected, 0.002f);
    }
  }
}

TEST_F(MoverWalkTest, AJumpedLastSegmentReportsTheEndTwiceAndAStartThatEndsAtOnceReportsItOnce) {
  // Walked to point 1, then the 10-unit last segment is jumped: the end of path reports the end,
  // and the arrival reports it once more. (An arrival distance below one map unit: the object
  // arrives on the point, so the segment after it is the 10-unit one.)
  TroopsMgr::MIN_MOVE_CHECK_DISTANCE = 0.005f;
  ASSERT_TRUE(Walk({Ahead(0), Ahead(200), Ahead(210)}, 100.0f));
  Frames(150);
  EXPECT_EQ(heard_.Story(), (std::vector<std::string>{"s", "s", "s", "e1", "e1"}));
  EXPECT_EQ(Position(), Ahead(210));
  EXPECT_FALSE(mover_->IsMove) << "cleared at the next step";

  // Only short segments: the path ends inside the start, once, and no start hears the marker.
  heard_.Clear();
  ASSERT_TRUE(Walk({Ahead(210), Ahead(220), Ahead(230)}, 100.0f));
  EXPECT_EQ(heard_.Story(), (std::vector<std::string>{"s", "s", "s", "e1"}));
  for (const engine::Vector3& point : heard_.StartPoints()) EXPECT_NE(point.x, 99999.0f);
  Frames(10);
  EXPECT_EQ(heard_.EndsWith(true), 1);
  EXPECT_EQ(Position(), Ahead(230));
}

TEST_F(MoverWalkTest, PathsOfFewerThanTwoPointsDoNotStart) {
  for (const std::vector<engine::Vector3>& points :
       {std::vector<engine::Vector3>{}, std::vector<engine::Vector3>{Ahead(100)}}) {
    SCOPED_TRACE(points.size());
    EXPECT_FALSE(Walk(points, 100.0f));
    EXPECT_FALSE(mover_->START_FLAG);
    EXPECT_FALSE(mover_->IsMove);
  }
  EXPECT_TRUE(heard_.calls.empty());
}

TEST_F(MoverWalkTest, AGuidePathReportsItsEndOnEveryTickWithinTheDungeonsEndDistance) {
  // The path ends 3 world units ahead, inside the dungeon's end distance of 6.
  struct Case {
    orvessa::UnitType kind;
    int ends;
  };
  for (const Case c : {Case{orvessa::UnitType::Guide, 10}, Case{orvessa::UnitType::Monster, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    heard_.Clear();
    walker_->GetTransform()->SetPosition(Ahead(0));
    ASSERT_TRUE(Walk({Ahead(0), Ahead(500)}, 100.0f, static_cast<int32_t>(c.kind)));
    Frames(10);
    EXPECT_EQ(heard_.EndsWith(true), c.ends);
  }
}

TEST_F(MoverWalkTest, NewPointsWhileWalkingKeepTheHandlersAndTheSpeed) {
  ASSERT_TRUE(Walk({Ahead(0), Ahead(5000)}, 200.0f));
  Frames(10);
  const engine::Vector3 from = Position();
  const engine::Vector3 turn = from + (At(0, 1000) - At(0, 0));
  const orvessa::MapBiologyData::Path serverPath = ServerPath({from, turn});
  mover_->UpdateMovePoints(&serverPath, {from, turn, turn + (At(1000, 0) - At(0, 0))},
                           engine::Vector3());
  EXPECT_EQ(MapBiologyOperationAccess::CurrIndex(*mover_), 1);
  EXPECT_EQ(mover_->GetNextMovePoint(), turn);
  Frames(50);
  EXPECT_NEAR(CoordDistance(from, Position()), 200.0f, 3.0f) << "along the new path, same speed";
  EXPECT_LT(std::abs(Position().x - from.x), 0.007f) << "toward the new point, along z";

  heard_.Clear();
  Frames(250);
  EXPECT_EQ(heard_.Story(), (std::vector<std::string>{"e0", "s"})) << "the same handlers";

  // A single point leaves no next point: the walk stops at the next step.
  mover_->UpdateMovePoints(nullptr, {Position()}, engine::Vector3());
  Frame();
  EXPECT_FALSE(mover_->IsMove);
}

TEST_F(MoverWalkTest, TheRunningPathTotalIsHeldAtItsLargestValueAndTheWalkGoesOn) {
  // Each of these paths crosses the whole block (about 1.7 million units): some 1,300 of them
  // pass the 32-bit range.
  const std::vector<engine::Vector3> across{At(0, 0), At(1190000, 1190000)};
  ASSERT_TRUE(Walk(across, 100.0f));
  for (int i = 0; i < 1300; ++i) mover_->UpdateMovePoints(nullptr, across, engine::Vector3());
  EXPECT_EQ(MapBiologyOperationAccess::PathTotal(*mover_), std::numeric_limits<int32_t>::max());

  walker_->GetTransform()->SetPosition(Ahead(0));
  mover_->UpdateMovePoints(nullptr, {Ahead(0), Ahead(5000)}, engine::Vector3());
  Frames(50);
  EXPECT_NEAR(CoordDistance(Ahead(0), Position()), 100.0f, 3.0f);
  EXPECT_NEAR(Position().z, Ahead(0).z, 0.001f) << "toward the new path's point";
}

}  // namespace
}  // namespace mover_test
