#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MapBiologyMoveHelperFixture.h"
#include "platform/engine/time/Time.h"

namespace move_helper_test {
namespace {

using MoveHelperWalkTest = MoveHelperFixture;

// A fresh walk from point 0 takes point 1 as its first target on the first tick and moves the
// object at the path speed × (world length / map length) per scaled second.
TEST_F(MoveHelperWalkTest, FreshStraightWalkMovesAtPathSpeedInScaledTime) {
  struct Case {
    float timeScale;
    float expectedX;  // after 50 frames
  };
  const Case cases[] = {{1.0f, 60.0f + 50 * kStepAtSpeed}, {0.5f, 60.0f + 25 * kStepAtSpeed}};
  for (const Case& c : cases) {
    engine::Time::SetTimeScale(c.timeScale);
    Walker& walker = MakeWalker(World(10000, 10000));
    walker.Start(0, World(10000, 10000), StraightPath());
    ASSERT_TRUE(walker.helper->GetMoveState());

    Step();
    ASSERT_EQ(walker.nextPoints.size(), 1u) << c.timeScale;
    ExpectNear(walker.nextPoints[0], World(60000, 10000), 1e-4f, "first target");
    ExpectNear(walker.Position(), {60.0f + kStepAtSpeed * c.timeScale, 0.0f, 60.0f}, 1e-3f);

    StepFrames(49);
    ExpectNear(walker.Position(), {c.expectedX, 0.0f, 60.0f}, 1e-3f, "after a second");
    EXPECT_EQ(walker.moves, 50);
    EXPECT_EQ(walker.overs, 0);
    // Nothing writes these while walking.
    EXPECT_TRUE(walker.helper->RealPos().Equals(Vector3::Zero()));
    EXPECT_TRUE(walker.helper->ClinetPos().Equals(Vector3::Zero()));
  }
}

// At the end of a walk the over handler runs once, the flag drops and the object stays where
// the last tick put it, within a unit of the last point.
TEST_F(MoveHelperWalkTest, EndOfWalkRunsOverHandlerOnceAndStops) {
  Walker& walker = MakeWalker(World(10000, 10000));
  walker.Start(0, World(10000, 10000), CornerPath());
  const int frames = StepFramesUntil(1200, [&] { return !walker.helper->GetMoveState(); });
  // 600 world units at 30 per second.
  EXPECT_NEAR(frames, 1000, 5);
  EXPECT_EQ(walker.overs, 1);
  ASSERT_EQ(walker.nextPoints.size(), 2u);
  ExpectNear(walker.nextPoints[1], World(60000, 60000), 1e-4f, "second target");
  const Vector3 end = walker.Position();
  EXPECT_LE(Vector3::Distance(end, World(60000, 60000)), 1.0f);
  EXPECT_TRUE(walker.helper->RealPos().Equals(Vector3::Zero()));
  EXPECT_TRUE(walker.helper->ClinetPos().Equals(Vector3::Zero()));

  StepFrames(20);
  EXPECT_TRUE(walker.Position().Equals(end));
  EXPECT_EQ(walker.overs, 1);
}

// A path equal to the stored one (same count, same points) only takes the id: speed, handlers
// and the walk stay.
TEST_F(MoveHelperWalkTest, EqualPathOnlyTakesTheId) {
  Walker& walker = MakeWalker(World(10000, 10000));
  walker.Start(0, World(10000, 10000), StraightPath());
  StepFrames(50);
  const Vector3 before = walker.Position();

  int newHandlerCalls = 0;
  walker.helper->InitPath(
      9, World(40000, 10000), StraightPath(), kSpeed * 10,
      [&](const Vector3&) { ++newHandlerCalls; }, [&] { ++newHandlerCalls; },
      [&](const Vector3&, const Vector3&) { ++newHandlerCalls; });
  EXPECT_EQ(MapBiologyMoveHelperAccess::Id(*walker.helper), 9);
  StepFrames(10);
  ExpectNear(walker.Position(), before + Vector3(10 * kStepAtSpeed, 0, 0), 1e-3f);
  EXPECT_FALSE(MapBiologyMoveHelperAccess::Pursuing(*walker.helper));
  EXPECT_EQ(newHandlerCalls, 0);
  EXPECT_EQ(walker.moves, 60);
}

// A different path while walking replaces the walk: the real walker jumps to the given
// position, the drawn one pursues it, and the walk ends on the new path's last point. Handlers
// given replace the old ones; absent ones keep them.
TEST_F(MoveHelperWalkTest, NewPathWhileWalkingReplacesTheWalk) {
  Walker& walker = MakeWalker(World(10000, 10000));
  walker.Start(0, World(10000, 10000), StraightPath());
  StepFrames(50);  // the object near (90, 0, 60)

  int newOvers = 0;
  const Path newPath = {{16667, 10000}, {16667, 30000}};  // (100, 0, 60) along +z
  walker.helper->InitPath(
      0, World(16667, 10000), newPath, kSpeed, nullptr, [&] { ++newOvers; }, nullptr);
  EXPECT_TRUE(MapBiologyMoveHelperAccess::Pursuing(*walker.helper));
  EXPECT_EQ(MapBiologyMoveHelperAccess::PursuitType(*walker.helper), 2);
  EXPECT_FLOAT_EQ(MapBiologyMoveHelperAccess::ClinetSpeed(*walker.helper), kSpeed * 10);

  StepFramesUntil(400, [&] { return !walker.helper->GetMoveState(); });
  EXPECT_FALSE(walker.helper->GetMoveState());
  EXPECT_LE(Vector3::Distance(walker.Position(), World(16667, 30000)), 1.0f);
  EXPECT_EQ(newOvers, 1);
  EXPECT_EQ(walker.overs, 0);
  // The kept move handler went on with the new walk.
  EXPECT_GT(walker.moves, 50 + 150);
}

// A walker stepping more than two units a frame steps over the unit around a point: it takes
// the point once it has gone past it and still walks the path to its end.
TEST_F(MoveHelperWalkTest, FastWalkerStillArrives) {
  struct Case {
    float speed;
    int maxFrames;
  };
  // 4.5 and 8.4 units a frame: no step ends within a unit of the corner or the end.
  const Case cases[] = {{37500.0f, 150}, {70000.0f, 90}};
  for (const Case& c : cases) {
    Walker& walker = MakeWalker(World(10000, 10000));
    walker.Start(0, World(10000, 10000), CornerPath(), c.speed);
    const int frames = StepFramesUntil(c.maxFrames, [&] { return !walker.helper->GetMoveState(); });
    EXPECT_LE(frames, c.maxFrames) << c.speed;
    EXPECT_EQ(walker.overs, 1) << c.speed;
    ASSERT_EQ(walker.nextPoints.size(), 2u) << c.speed;
    const float step = c.speed * 0.006f / 50.0f;
    EXPECT_LE(Vector3::Distance(walker.Position(), World(60000, 60000)), step + 1.0f) << c.speed;
  }
}

// An empty path for a running walk is refused with a log line; the walk goes on.
TEST_F(MoveHelperWalkTest, EmptyPathForRunningWalkIsRefused) {
  Walker& walker = MakeWalker(World(10000, 10000));
  walker.Start(3, World(10000, 10000), StraightPath());
  StepFrames(10);
  const Vector3 before = walker.Position();
  walker.helper->InitPath(3, World(20000, 10000), {}, kSpeed, nullptr, nullptr, nullptr);
  EXPECT_TRUE(log_.Contains("the new path has no points")) << log_.Count();
  StepFrames(10);
  ExpectNear(walker.Position(), before + Vector3(10 * kStepAtSpeed, 0, 0), 1e-3f);
  EXPECT_FALSE(MapBiologyMoveHelperAccess::Pursuing(*walker.helper));
}

// A component that walked before starts its next walk as a new one does: its first leg at the
// new walk's speed, not at the last leg's speed of the walk before.
TEST_F(MoveHelperWalkTest, ReusedComponentWalksLikeANewOne) {
  Walker& reused = MakeWalker(World(10000, 10000), "Reused");
  reused.Start(0, World(10000, 10000), {{10000, 10000}, {11000, 10000}}, kSpeed * 4);
  StepFramesUntil(20, [&] { return !reused.helper->GetMoveState(); });
  ASSERT_FALSE(reused.helper->GetMoveState());

  Walker& fresh = MakeWalker(reused.Position(), "Fresh");
  const Vector3 start = reused.Position();
  reused.Start(0, start, StraightPath());
  fresh.Start(0, start, StraightPath());
  StepFrames(50);
  ExpectNear(reused.Position(), fresh.Position(), 1e-4f, "beside a new component");
  ExpectNear(reused.Position(), start + Vector3(50 * kStepAtSpeed, 0, 0), 1e-3f, "speed");
}

}  // namespace
}  // namespace move_helper_test
