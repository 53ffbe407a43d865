#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "MapBiologyPathsFixture.h"
#include "marches/IUnitMovingHandler.h"
#include "marches/MapBiologyMoveHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsUnit.h"

namespace map_biology_paths_test {

using orvessa::EnumTexSheetAnimType;

// The route rule, as NewPath applies it: a Troop's line only when asked, a Transport's and a
// Scout's always, no other kind's.
TEST_F(MapBiologyPathsFixture, ThePathLineFollowsTheRouteRuleByKind) {
  struct Case {
    UnitType kind;
    bool isDisplayPath;
    bool drawn;
  };
  const Case cases[] = {
      {UnitType::Troop, false, false},    {UnitType::Troop, true, true},
      {UnitType::Transport, false, true}, {UnitType::Scout, false, true},
      {UnitType::Monster, true, false},   {UnitType::Arena, true, false},
      {UnitType::Dungeon, true, false},   {UnitType::Guide, true, false},
  };
  int64_t id = 100;
  for (const Case& c : cases) {
    auto creature = MakeWalker(++id, c.kind, true, 1000);
    creature->pathPoints = WorldPath(CornerPath());
    creature->NewPath(creature->WorldPosition(), nullptr, c.isDisplayPath);
    EXPECT_EQ(lines_->IsExistPath(id), c.drawn)
        << "kind " << static_cast<int>(c.kind) << ", display " << c.isDisplayPath;
  }
}

// NewPath fills empty correction points from the given ones, turns a scout toward its second
// point and hands the points to the mover; without a mover it warns and leaves everything.
TEST_F(MapBiologyPathsFixture, NewPathHandsThePathToTheMover) {
  const std::vector<engine::Vector3> given = WorldPath({{0, 0}, {0, 300}, {300, 300}});
  auto scout = MakeWalker(7, UnitType::Scout, true, 1000);
  scout->NewPath(scout->WorldPosition(), &given, false);
  ExpectPoints(scout->GetCorrectionPoints(), given, "correction points");
  ASSERT_TRUE(scout->mboScript->Points.has_value());
  ExpectPoints(*scout->mboScript->Points, given, "the mover's points");
  // The data's speed and the kind go with the path.
  EXPECT_FLOAT_EQ(scout->mboScript->moveSpeed, 100.0f);
  EXPECT_EQ(scout->mboScript->utype, static_cast<int32_t>(UnitType::Scout));

  auto unloaded = MakeWalker(8, UnitType::Transport, true, 1000);
  unloaded->mboScript = {};
  unloaded->NewPath(unloaded->WorldPosition(), &given, true);
  EXPECT_TRUE(log_.Contains("No transform, not loaded. id=8"));
  ASSERT_FALSE(log_.Warnings().empty());
  EXPECT_EQ(log_.Warnings().back(), "No transform, not loaded. id=8");
  EXPECT_TRUE(unloaded->GetCorrectionPoints().empty());
  EXPECT_FALSE(lines_->IsExistPath(8));
}

// A listener that writes down every step it is told of.
class StepRecorder : public orvessa::IUnitMovingHandler {
 public:
  explicit StepRecorder(std::string name, std::vector<std::string>* steps)
      : name_(std::move(name)), steps_(steps) {}
  void Init(RemoveAction) override {}
  void OnAgentMoving(const engine::Vector3& worldPos) override {
    steps_->push_back(name_ + " " + worldPos.ToString());
  }
  void OnRelease() override {}

 private:
  std::string name_;
  std::vector<std::string>* steps_;
};

// The handlers the mover gets: each step goes to the listeners in order and moves the map
// coordinates; the end of the path removes the route line and puts the creature on the mover's
// object; the handlers of a creature that is gone do nothing.
TEST_F(MapBiologyPathsFixture, TheMoversHandlersFollowTheWalk) {
  auto creature = MakeWalker(9, UnitType::Transport, true, 1000);
  std::vector<std::string> steps;
  creature->movingHandlers.push_back(std::make_shared<StepRecorder>("first", &steps));
  creature->movingHandlers.push_back(std::make_shared<StepRecorder>("second", &steps));
  creature->Move(WorldPath(CornerPath()), {});
  ASSERT_TRUE(creature->mboScript->MovingActionEvent);
  ASSERT_TRUE(creature->mboScript->EndOnPointEvent);
  ASSERT_TRUE(lines_->IsExistPath(9));

  // A step between whole coordinates: the coordinates truncate, the world position follows them.
  const engine::Vector3 step = WorldAt(150, 0) + engine::Vector3(0.001f, 0.0f, 0.0f);
  creature->mboScript->MovingActionEvent(step);
  EXPECT_EQ(steps,
            (std::vector<std::string>{"first " + step.ToString(), "second " + step.ToString()}));
  EXPECT_EQ(creature->X(), 150);
  EXPECT_TRUE(creature->WorldPosition() == WorldAt(150, 0));

  // An end that is not the path's end changes nothing.
  creature->ItemObj()->GetTransform()->SetPosition(WorldAt(300, 300));
  creature->mboScript->EndOnPointEvent(false);
  EXPECT_TRUE(lines_->IsExistPath(9));
  EXPECT_EQ(creature->X(), 150);

  creature->mboScript->EndOnPointEvent(true);
  EXPECT_FALSE(lines_->IsExistPath(9));
  EXPECT_EQ(creature->X(), 300);
  EXPECT_EQ(creature->Z(), 300);
  EXPECT_TRUE(creature->ItemTran()->Position() == WorldAt(300, 300));

  const auto moving = creature->mboScript->MovingActionEvent;
  const auto end = creature->mboScript->EndOnPointEvent;
  creature->movingHandlers.clear();
  creature.reset();
  moving(WorldAt(1, 1));
  end(true);
}

// A new path while the look is shown walks on (the mover takes the points) and replays the
// status animation; at zoom level 2 a march's symbol takes the path instead and the animation is
// not replayed; a monster has no such symbol.
TEST_F(MapBiologyPathsFixture, UpdateMovePointsGoesToTheSymbolAtFarZoom) {
  struct Case {
    std::string what;
    UnitType kind;
    int32_t lod;
    bool toSymbol;
  };
  const Case cases[] = {
      {"a march at level 0", UnitType::Troop, 0, false},
      {"a march at level 2", UnitType::Troop, 2, true},
      {"a monster at level 2", UnitType::Monster, 2, false},
  };
  const std::vector<engine::Vector3> newPath = WorldPath(CornerPath());
  const std::vector<engine::Vector3> corrected = WorldPath({{100, 0}, {300, 0}, {300, 300}});
  for (const Case& c : cases) {
    auto creature = MakeWalker(11, c.kind, true, 1000);
    creature->lod = c.lod;
    creature->tilod2item = std::make_shared<orvessa::Tilod2item>();
    const engine::Vector3 next = WorldAt(300, 0);
    creature->UpdateMovePoints(newPath, next, true);
    ExpectPoints(creature->pathPoints, newPath, c.what + ": path points");
    ExpectPoints(creature->GetCorrectionPoints(), corrected, c.what + ": correction points");
    EXPECT_TRUE(creature->nextPoint == next) << c.what;
    // The symbol takes the path; without a mover of its own it has no walk to hand it to.
    EXPECT_EQ(creature->tilod2item->pathPoints.empty(), !c.toSymbol) << c.what;
    EXPECT_EQ(creature->mboScript->IsMove, !c.toSymbol) << c.what;
    const EnumTexSheetAnimType played = creature->troopsUnits.front()->currTexSheetAnim;
    EXPECT_EQ(played, c.toSymbol ? EnumTexSheetAnimType::TypeNum : EnumTexSheetAnimType::Walk)
        << c.what;
  }

  // A creature that cannot be corrected (not in a move status) walks the new path as given.
  auto staying = MakeWalker(12, UnitType::Troop, true, 1000);
  staying->mapBiologyData->status = 1025;
  staying->UpdateMovePoints(newPath, engine::Vector3::Zero(), false);
  ExpectPoints(staying->GetCorrectionPoints(), newPath, "not moving: correction points");
  EXPECT_TRUE(staying->nextPoint == engine::Vector3::Zero());
}

// ClearPath of a ready creature takes its path, next point and route line away; a look not
// ready keeps them.
TEST_F(MapBiologyPathsFixture, ClearPathNeedsAReadyLook) {
  for (const bool ready : {true, false}) {
    auto creature = MakeWalker(13, UnitType::Transport, ready, 1000);
    creature->pathPoints = WorldPath(CornerPath());
    creature->nextPoint = WorldAt(300, 0);
    lines_->NewPathByTroops(13, creature->pathPoints, UnitType::Transport);
    creature->ClearPath();
    EXPECT_EQ(creature->pathPoints.empty(), ready) << "ready " << ready;
    EXPECT_EQ(creature->nextPoint == engine::Vector3::Zero(), ready) << "ready " << ready;
    EXPECT_EQ(lines_->IsExistPath(13), !ready) << "ready " << ready;
  }
}

// UpdateCurrPosition: a world-position report changes nothing; otherwise the coordinates move
// and the full look follows, unless the alternative mover carries it (an idle one stays put).
TEST_F(MapBiologyPathsFixture, UpdateCurrPositionMovesTheLookUnlessTheAlternativeMoverHasIt) {
  auto creature = MakeWalker(14, UnitType::Troop, true, 1000);
  creature->UpdateCurrPosition(500, 700, true);
  EXPECT_EQ(creature->X(), 0);
  EXPECT_TRUE(creature->ItemTran()->Position() == engine::Vector3::Zero());

  creature->UpdateCurrPosition(500, 700, false);
  EXPECT_EQ(creature->X(), 500);
  EXPECT_EQ(creature->Z(), 700);
  EXPECT_TRUE(creature->ItemTran()->Position() == WorldAt(500, 700));

  creature->ItemObj()->AddComponent<orvessa::MapBiologyMoveHelper>();
  creature->UpdateCurrPosition(900, 900, false);
  EXPECT_EQ(creature->X(), 900);
  EXPECT_TRUE(creature->ItemTran()->Position() == WorldAt(500, 700));
}

}  // namespace map_biology_paths_test
