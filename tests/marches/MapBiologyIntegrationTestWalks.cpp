// A creature walking its server path with its mover, frame by frame: the classic walk and the
// alternative mover, the registry's script orders, the speed the mover falls back to and the
// battle-target facing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "marches/MapBiologyIntegrationTestFixture.h"
#include "marches/MapBiologyMoveHelper.h"
#include "marches/MapBiologyMoveHelperFixture.h"

namespace map_biology_integration_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MapBiologyIntegrationWalksTest = MapBiologyIntegrationFixture;

// Map coordinates of the classic walk: two legs of 10 s at speed 600, long against the arrival
// distance (0.1 world units, some 17 map units), kept clear of the origin (no point for the
// movers).
std::vector<engine::Vector2> LongCorner() {
  return {{10000, 10000}, {16000, 10000}, {16000, 16000}};
}

// A cart given its path by Move walks the rest of it from where the server clock puts it, frame
// by frame at the data speed: its map coordinates follow the object, its listener is told of
// every step, it turns toward each point it starts to walk to, its route line is drawn for the
// walk and removed at the end, and it ends on the last point.
TEST_F(MapBiologyIntegrationWalksTest, ACartWalksTheRestOfItsPathFrameByFrame) {
  auto cart = MakeReady(5, UnitType::Transport);
  cart->AutoCalculateDirection = true;
  GiveTimedPath(*cart, LongCorner(), 600.0f, 1000);
  auto listener = std::make_shared<StepListener>();
  cart->AddMovingListener(listener);
  const engine::Transform* object = cart->ItemTran();

  cart->Move(WorldPath(LongCorner()), {});
  EXPECT_EQ(CoordsOf(object->Position()), std::make_pair(10600, 10000));
  ASSERT_TRUE(lines_->IsExistPath(5));
  EXPECT_FLOAT_EQ(cart->mapBiologyData->direction, 90.0f) << "toward +x";
  EXPECT_THAT(TakeCalls(), Contains("SetDirection 5 90.0"));

  // Each frame: one step told, the coordinates on the object's.
  for (int frame = 1; frame <= 50; ++frame) {
    Frame();
    ASSERT_EQ(listener->steps.size(), static_cast<size_t>(frame));
    ASSERT_TRUE(listener->steps.back() == object->Position()) << "frame " << frame;
    ASSERT_EQ(std::make_pair(cart->X(), cart->Z()), CoordsOf(object->Position()))
        << "frame " << frame;
  }
  EXPECT_NEAR(cart->X(), 11200, 2) << "600 units in 1 s";
  EXPECT_EQ(cart->Z(), 10000);

  // At the corner, 8 s on (a point counts as reached some 17 units early), it turns toward +z;
  // the end comes 10 s later.
  const int toCorner = FramesUntil(600, [&] { return cart->mapBiologyData->direction < 45.0f; });
  EXPECT_NEAR(toCorner, 399, 2);
  EXPECT_NEAR(cart->mapBiologyData->direction, 0.0f, 0.5f);
  EXPECT_NEAR(cart->X(), 16000, 20);
  ASSERT_TRUE(lines_->IsExistPath(5));
  const int toEnd = FramesUntil(600, [&] { return !lines_->IsExistPath(5); });
  EXPECT_NEAR(toEnd, 499, 2);
  EXPECT_TRUE(object->Position() == WorldAt(16000, 16000));
  EXPECT_EQ(std::make_pair(cart->X(), cart->Z()), CoordsOf(WorldAt(16000, 16000)));
  EXPECT_TRUE(listener->steps.back() == WorldAt(16000, 16000));

  const size_t told = listener->steps.size();
  Frames(5);
  EXPECT_FALSE(cart->mboScript->IsMove);
  EXPECT_EQ(listener->steps.size(), told) << "no steps after the end";
  EXPECT_TRUE(object->Position() == WorldAt(16000, 16000));
}

// With the march manager's new move script on, the same order goes through the alternative
// mover: the drawn object walks the server path from the clock's point, the creature follows
// every step and turns at each point the mover starts toward, and the mover's over relay ends
// the path: the route line goes and the creature stands where the object stopped, at the end.
TEST_F(MapBiologyIntegrationWalksTest, WithTheNewMoveScriptTheAlternativeMoverWalksTheCreature) {
  orvessa::TroopsMgr::UseNewMoveScript = true;
  auto march = MakeReady(6, UnitType::Troop);
  march->AutoCalculateDirection = true;
  // Legs of 180 world units walked at 90 world units per second.
  const std::vector<engine::Vector2> path{{10000, 10000}, {40000, 10000}, {40000, 40000}};
  GiveTimedPath(*march, path, 15000.0f, 1000);
  auto listener = std::make_shared<StepListener>();
  march->AddMovingListener(listener);
  const engine::Transform* object = march->ItemTran();

  march->Move(WorldPath(path), {});
  const orvessa::MapBiologyMoveHelper* helper =
      march->ItemObj()->GetComponent<orvessa::MapBiologyMoveHelper>();
  ASSERT_NE(helper, nullptr);
  EXPECT_TRUE(helper->GetMoveState());
  EXPECT_FALSE(march->mboScript->IsMove) << "the classic walk stays idle";
  EXPECT_EQ(CoordsOf(object->Position()), std::make_pair(25000, 10000));
  ASSERT_TRUE(lines_->IsExistPath(6));

  Frames(25);  // half a second
  EXPECT_FLOAT_EQ(march->mapBiologyData->direction, 90.0f) << "toward +x";
  EXPECT_NEAR(object->Position().x, WorldAt(25000, 10000).x + 45.0f, 2.0f);
  EXPECT_EQ(listener->steps.size(), 25u) << "a step each frame";
  EXPECT_TRUE(listener->steps.back() == object->Position());
  EXPECT_EQ(std::make_pair(march->X(), march->Z()), CoordsOf(object->Position()));

  const int frames = FramesUntil(400, [&] { return !helper->GetMoveState(); });
  EXPECT_NEAR(frames, 125, 10) << "the rest, 1.5 + 2 s away";
  EXPECT_FALSE(lines_->IsExistPath(6));
  EXPECT_FLOAT_EQ(march->mapBiologyData->direction, 0.0f) << "toward +z";
  EXPECT_LE(engine::Vector3::Distance(object->Position(), WorldAt(40000, 40000)), 1.8f)
      << "within a frame's step of the end";
  EXPECT_EQ(std::make_pair(march->X(), march->Z()), CoordsOf(object->Position()));

  const engine::Vector3 stopped = object->Position();
  Frames(5);
  EXPECT_TRUE(object->Position() == stopped);
}

// A server correction of a march walking through the alternative mover: the real walker jumps to
// the corrected point, the drawn object runs after it at ten times the speed instead of jumping,
// and once caught up the creature walks on from there and ends that much sooner.
TEST_F(MapBiologyIntegrationWalksTest, ACorrectionWhileTheAlternativeMoverWalksIsPursued) {
  orvessa::TroopsMgr::UseNewMoveScript = true;
  auto march = MakeReady(7, UnitType::Troop);
  const std::vector<engine::Vector2> path{{10000, 10000}, {40000, 10000}};
  GiveTimedPath(*march, path, 15000.0f, 0);  // 90 world units per second, 2 s
  march->Move(WorldPath(path), {});
  const engine::Transform* object = march->ItemTran();
  Frames(25);
  const float before = object->Position().x;

  // 30 world units (5000 map units) ahead of the drawn object.
  march->UpdateCurrPosition(CoordsOf(object->Position()).first + 5000, 10000, false);
  EXPECT_TRUE(object->Position().x == before) << "the object does not jump";
  const orvessa::MapBiologyMoveHelper* helper =
      march->ItemObj()->GetComponent<orvessa::MapBiologyMoveHelper>();
  Frame();
  EXPECT_NEAR(object->Position().x - before, 18.0f, 0.5f) << "a tenfold step";
  // Caught up, the object walks a frame's step ahead of the real walker.
  const int caughtUp =
      FramesUntil(10, [&] { return !orvessa::MapBiologyMoveHelperAccess::Pursuing(*helper); });
  EXPECT_EQ(caughtUp, 2);
  EXPECT_LE(engine::Vector3::Distance(object->Position(),
                                      orvessa::MapBiologyMoveHelperAccess::RealTransPos(*helper)),
            1.9f);
  EXPECT_EQ(std::make_pair(march->X(), march->Z()), CoordsOf(object->Position()));

  // The 180 units of the path less the 30 of the correction, at 1.8 a frame.
  const int toEnd = FramesUntil(200, [&] { return !helper->GetMoveState(); });
  EXPECT_NEAR(25 + 1 + caughtUp + toEnd, 83, 2);
  EXPECT_LE(engine::Vector3::Distance(object->Position(), WorldAt(40000, 10000)), 1.8f);
}

// A script moves a monster of the world registry by World.MoveByPath: it walks the path from the
// server clock and stops at its end; ordered again when already there, it keeps the path and
// stays. World.ChangeElement "MonsterTurn" turns it; an id without a creature is ignored.
TEST_F(MapBiologyIntegrationWalksTest, ScriptsMoveAndTurnAMonsterOfTheRegistry) {
  auto monster = MakeReady(31, UnitType::Monster);
  Register(monster);
  GiveTimedPath(*monster, {{2000, 2000}, {2600, 2000}}, 300.0f, 0);
  const std::string order =
      "World.MoveByPath(World.GetMonster(31), {postions = {{x = 2000, y = 2000}, "
      "{x = 2600, y = 2000}}})";
  Run(order);
  EXPECT_EQ(monster->pathPoints, WorldPath({{2000, 2000}, {2600, 2000}}));
  EXPECT_TRUE(monster->mboScript->IsMove);
  EXPECT_FALSE(lines_->IsExistPath(31)) << "a monster draws no route line";

  Frames(50);
  EXPECT_NEAR(monster->X(), 2300, 3) << "300 units in 1 s";
  FramesUntil(200, [&] { return !monster->mboScript->IsMove; });
  EXPECT_TRUE(monster->ItemTran()->Position() == WorldAt(2600, 2000));
  const std::pair<int32_t, int32_t> end = CoordsOf(WorldAt(2600, 2000));
  EXPECT_EQ(std::make_pair(monster->X(), monster->Z()), end);

  Run(order);
  Frames(2);
  EXPECT_FALSE(monster->mboScript->IsMove) << "already at the end";
  EXPECT_EQ(std::make_pair(monster->X(), monster->Z()), end);

  TakeCalls();
  Run("World.ChangeElement(31, {k = 'MonsterTurn', v = 270}) "
      "World.ChangeElement(32, {k = 'MonsterTurn', v = 90})");
  EXPECT_FLOAT_EQ(monster->mapBiologyData->direction, 270.0f);
  EXPECT_THAT(TakeCalls(), ElementsAre("SetDirection 31 270.0"));
  EXPECT_TRUE(reports_.empty());
}

// A mover started without a speed walks at its creature's data speed, found in the world
// registry by the mover's id; with no speed there, or no creature filed under the id, at the
// march manager's default. A smooth move handed to the alternative mover (the new move script
// on) walks at the same speed. Either way the caller hears of the arrival once, at the end.
TEST_F(MapBiologyIntegrationWalksTest, ASpeedlessStartWalksAtTheCreaturesDataSpeed) {
  orvessa::TroopsMgr::MapObjMoveDefaultSpeed = 120.0f;
  struct Case {
    const char* what;
    bool newMoveScript;
    bool filed;
    float dataSpeed;
    float walked;
  };
  int64_t id = 40;
  for (const Case& c : std::vector<Case>{
           {"a creature of the registry", false, true, 250.0f, 250.0f},
           {"a creature of the registry without a speed", false, true, 0.0f, 120.0f},
           {"a creature not filed", false, false, 250.0f, 120.0f},
           {"the alternative mover, a creature of the registry", true, true, 250.0f, 250.0f},
           {"the alternative mover, a creature not filed", true, false, 250.0f, 120.0f},
       }) {
    SCOPED_TRACE(c.what);
    orvessa::TroopsMgr::UseNewMoveScript = c.newMoveScript;
    auto creature = MakeReady(++id, UnitType::Monster);
    creature->mapBiologyData->speed = c.dataSpeed;
    if (c.filed) Register(creature);
    creature->ItemTran()->SetPosition(WorldAt(5000, 5000));
    int arrivals = 0;
    creature->mboScript->SmoothMove(WorldAt(5600, 5000), 0.0f, nullptr,
                                    [&arrivals](bool done) { arrivals += done; });
    Frames(50);
    EXPECT_NEAR(CoordsOf(creature->ItemTran()->Position()).first - 5000, c.walked, 4.0f);
    EXPECT_EQ(arrivals, 0);
    FramesUntil(400, [&] { return arrivals > 0; });
    Frames(5);
    EXPECT_EQ(arrivals, 1) << "the move ends once";
    // Within the alternative mover's arrival distance of a world unit; the classic one lands.
    EXPECT_LE(engine::Vector3::Distance(creature->ItemTran()->Position(), WorldAt(5600, 5000)),
              c.newMoveScript ? 1.0f : 0.0f);
  }
}

// A fighting creature given a battle target of the registry turns toward it and hands the target
// to its mover, which checks every second of real time (a paused game too) and turns it again
// when the target has moved; once the creature leaves its battle status the facing ends.
TEST_F(MapBiologyIntegrationWalksTest, TheMoverKeepsAFightingCreatureFacingItsTarget) {
  auto fighter = MakeReady(51, UnitType::Troop);
  Register(fighter);
  fighter->ChangedStatus(1025, false);
  const engine::Vector3 here = WorldAt(5000, 5000);
  fighter->ItemTran()->SetPosition(here);
  auto target = MakeReady(52, UnitType::Monster);
  Register(target);
  target->ItemTran()->SetPosition(here + engine::Vector3(10.0f, 0.0f, 0.0f));
  Frame();  // the mover's first frame: its real time counts from here
  TakeCalls();

  fighter->UpdateBattleTarget(52);
  EXPECT_FLOAT_EQ(fighter->mapBiologyData->direction, 90.0f);
  EXPECT_EQ(fighter->mboScript->BattleTarget, 52);
  EXPECT_THAT(TakeCalls(), ElementsAre("SetDirection 51 90.0"));

  target->ItemTran()->SetPosition(here + engine::Vector3(0.0f, 0.0f, 10.0f));
  Frames(3, 0.0, 0.25);
  EXPECT_FLOAT_EQ(fighter->mapBiologyData->direction, 90.0f) << "not yet a second";
  Frame(0.0, 0.25);
  EXPECT_FLOAT_EQ(fighter->mapBiologyData->direction, 0.0f) << "toward the target's new place";
  EXPECT_THAT(TakeCalls(), ElementsAre("SetDirection 51 0.0"));

  Frames(4, 0.0, 0.25);
  EXPECT_THAT(TakeCalls(), IsEmpty()) << "already facing the unmoved target";
  EXPECT_EQ(fighter->mboScript->BattleTarget, 52);

  fighter->ChangedStatus(1, false);  // staying: no battle any more
  target->ItemTran()->SetPosition(here + engine::Vector3(-10.0f, 0.0f, 0.0f));
  Frames(4, 0.0, 0.25);
  EXPECT_EQ(fighter->mboScript->BattleTarget, 0);
  Frames(8, 0.0, 0.25);
  EXPECT_FLOAT_EQ(fighter->mapBiologyData->direction, 0.0f);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace map_biology_integration_test
