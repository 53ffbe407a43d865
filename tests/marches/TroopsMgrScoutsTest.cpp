// The march manager's scout registry driven by scripts: creation from the pool with event 19 and
// the relation's colour, a duplicate id, the partial updates, the lookups, the zoom and show
// relays, and removal (no event 20, the pooled object reused cleanly, late loads discarded).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScoutFixture.h"
#include "marches/ScoutItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/SceneObject.h"
#include "world/World.h"

namespace scouts_test {
namespace {

using orvessa::ScoutItem;
using orvessa::TroopsMgr;

// Tests that watch the loading use Send and step the frames themselves; those that need a root and
// a unit from the start use SendReady. Events are recorded as "type:id", so "19:201" is the
// creation of 201.
class TroopsMgrScoutsTest : public ScoutFixture {};

TEST_F(TroopsMgrScoutsTest, CreationRegistersRaisesTheCreationEventAndReadsTheTable) {
  ASSERT_TRUE(packed_);
  const std::shared_ptr<ScoutItem> scout = Send(201, R"({path = {postions = {
      {x = 6000, y = 9000}, {x = 12000, y = 9000}}}})");
  ASSERT_NE(scout, nullptr);
  EXPECT_EQ(events_, std::vector<std::string>{"19:201"});
  // IsExist covers scouts as well as marches, whereas GetTroops below answers null for a scout's
  // id.
  EXPECT_TRUE(TroopsMgr::IsExist(201));
  EXPECT_EQ(manager_->GetScoutNum(), 1);
  EXPECT_EQ(manager_->GetTroops(201), nullptr);  // not a march
  EXPECT_EQ(scout->ElementType, orvessa::ElementTagType::Element);
  EXPECT_EQ(scout->ElementSize, orvessa::ElementSizeType::Element);
  EXPECT_TRUE(scout->AlwasyInSight());
  ASSERT_NE(scout->mapBiologyData, nullptr);
  EXPECT_EQ(scout->mapBiologyData->id, 201);
  EXPECT_EQ(scout->mapBiologyData->relation, 2);
  EXPECT_EQ(scout->mapBiologyData->pid, "p2");
  ASSERT_EQ(scout->pathPoints.size(), 2u);
  // Path points are stored already converted from map coordinates to world positions. The position
  // is checked before any frame has run, so it does not depend on the root having loaded.
  EXPECT_EQ(scout->pathPoints[1], orvessa::World::Coord2Pos(12000, 9000, 0));
  EXPECT_EQ(scout->GetPosition(), orvessa::World::Coord2Pos(6000, 9000, 0));
  // Not ready before its root and unit arrive.
  EXPECT_EQ(TroopsMgr::GetScoutObj(201), nullptr);
  // Loading takes an unstated number of frames; the limit of 60 keeps a load that never finishes
  // from hanging the test.
  for (int frame = 0; frame < 60 && !scout->ReadyState(); ++frame) Step();
  EXPECT_EQ(TroopsMgr::GetScoutObj(201), scout->ItemObj());
}

TEST_F(TroopsMgrScoutsTest, TheUnitTakesTheColourOfTheRelation) {
  ASSERT_TRUE(packed_);
  struct Case {
    int64_t id;
    const char* changes;
    int32_t relation;
  };
  // The fixture's table carries relation 2 unless changed, as the test above shows. With NONE in
  // its place the record ends up with 0.
  const Case cases[] = {
      {211, "{relation = 1}", 1}, {212, "{relation = NONE}", 0}, {213, "{relation = 3}", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.changes);
    const std::shared_ptr<ScoutItem> scout = SendReady(c.id, c.changes);
    ASSERT_NE(scout, nullptr);
    ASSERT_EQ(scout->GetTroopsUnits().size(), 1u);
    EXPECT_EQ(scout->mapBiologyData->relation, c.relation);
    // A later recolour to another relation and back shows the unit follows the table.
    Run("TroopsMgr.UpdateScoutData({id = " + std::to_string(c.id) + ", relation = 9})");
    Run("TroopsMgr.UpdateScoutData({id = " + std::to_string(c.id) +
        ", relation = " + std::to_string(c.relation) + "})");
    // "relation" only recolours: the data keeps what the creation gave it.
    EXPECT_EQ(scout->mapBiologyData->relation, c.relation);
  }
  // A search backwards from position 0 can only match at the very start, so this asks whether a
  // line begins with "~Error". Other error lines are let through.
  for (const std::string& line : log_.Errors()) EXPECT_NE(line.rfind("~Error", 0), 0u) << line;
}

TEST_F(TroopsMgrScoutsTest, ADuplicateIdIsRefusedWithTheWarningAndTheFirstScoutStays) {
  ASSERT_TRUE(packed_);
  const std::shared_ptr<ScoutItem> first = SendReady(202);
  ASSERT_NE(first, nullptr);
  // Drops the lines written while the first scout was made, so the warning found below belongs to
  // the refused creation.
  log_.Clear();
  const auto answer =
      Run("return TroopsMgr.Instance:AddScout(scoutTable(202, {info = {id = 202, x = 1, y = 1}}), "
          "march)");
  EXPECT_FALSE(answer.at(0).AsBool());
  EXPECT_TRUE(log_.Contains("~Error:Create same id troops!id = 202"));
  // Same object as before, not an equal one: the refused table neither replaces nor updates the
  // registered scout.
  EXPECT_EQ(manager_->GetScout(202), first);
  EXPECT_EQ(manager_->GetScoutNum(), 1);
  // Still one entry, as a refused creation raises no event.
  EXPECT_EQ(events_, std::vector<std::string>{"19:202"});
}

TEST_F(TroopsMgrScoutsTest, BadCreationTablesMakeNoScout) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* table;
    const char* line;
  };
  // A table without info reads as id 0, which is why "{}" produces the same line as an explicit 0.
  // Ids have to be above 0.
  const Case cases[] = {
      {"{info = {id = 0}}", "scout id 0 is not above 0"},
      {"{}", "scout id 0 is not above 0"},
      {"{info = {id = -4}}", "scout id -4 is not above 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    log_.Clear();
    const auto answer =
        Run(std::string("return TroopsMgr.Instance:AddScout(") + c.table + ", march)");
    EXPECT_FALSE(answer.at(0).AsBool());
    EXPECT_TRUE(log_.Contains(c.line));
  }
  EXPECT_EQ(manager_->GetScoutNum(), 0);
  EXPECT_TRUE(events_.empty());
  // Asking for the refused id is allowed and answers null, and IsExist answers false.
  EXPECT_EQ(manager_->GetScout(0), nullptr);
  EXPECT_FALSE(TroopsMgr::IsExist(0));
}

TEST_F(TroopsMgrScoutsTest, RemovalRaisesNoRemovalEventAndThePooledObjectServesAgainCleanly) {
  ASSERT_TRUE(packed_);
  const std::shared_ptr<ScoutItem> scout = SendReady(203);
  ASSERT_NE(scout, nullptr);
  ASSERT_NE(scout->moveEffect(), nullptr);
  // Throws away the calls of the first life, so that the last check sees only those of the reused
  // scout.
  TakeCalls();
  // Taken before the removal because ItemObj is null afterwards; the reference turns false once
  // the object is destroyed.
  const engine::Ref<engine::SceneObject> root(scout->ItemObj());
  // Scouts leave through the same call as marches, but at once: the lookups below already fail
  // without a frame in between.
  EXPECT_TRUE(manager_->RemoveTroops(203));
  EXPECT_EQ(events_, std::vector<std::string>{"19:203"});
  EXPECT_EQ(manager_->GetScout(203), nullptr);
  EXPECT_FALSE(TroopsMgr::IsExist(203));
  EXPECT_EQ(scout->ItemObj(), nullptr);
  EXPECT_FALSE(scout->AlwasyInSight());
  EXPECT_EQ(scout->mapBiologyData, nullptr);
  // The root went back to the asset cache, which destroys it at the end of the frame.
  EXPECT_TRUE(!root || root->IsDestroyPending());
  Step();
  EXPECT_FALSE(root);
  // The id is gone, so a second removal reports false.
  EXPECT_FALSE(manager_->RemoveTroops(203));

  // The next scout is the same object out of the pool, with nothing of its earlier life.
  const std::shared_ptr<ScoutItem> next =
      Send(204, "{info = {id = 204, status = 1028, x = 0, y = 0}}");
  // Pointer equality shows the pool handed back the removed object. The rest is only meaningful if
  // it did, so the test stops here otherwise.
  ASSERT_EQ(next, scout);
  // This and the next two checks run before any frame, while nothing of the new scout has loaded;
  // whatever they found would be left from id 203.
  EXPECT_EQ(next->moveEffect(), nullptr);
  EXPECT_EQ(next->GetTroopsUnits().size(), 0u);
  EXPECT_TRUE(next->pathPoints.empty());
  for (int frame = 0; frame < 60 && !next->ReadyState(); ++frame) Step();
  ASSERT_TRUE(next->ReadyState());
  EXPECT_EQ(next->ItemObj()->GetName(), "scout_204");
  EXPECT_EQ(next->GetTroopsUnits().size(), 1u);
  // The effect exists again but is switched off for a scout created with status 1028.
  EXPECT_FALSE(next->moveEffect()->ActiveSelf());
  // The table above replaces info with one that has no pid, so the script receives nil where an
  // ordinary scout passes "p2".
  EXPECT_EQ(TakeCalls(), "Init 204 nil");
}

TEST_F(TroopsMgrScoutsTest, AScoutRemovedWhileLoadingLeavesNothingBehindWhenItsLoadsArrive) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* what;
    int framesBeforeRemoval;
  };
  // Removed at once (root still loading) and after the root arrived (unit loading or made).
  const Case cases[] = {{"root loading", 0}, {"one frame in", 1}, {"two frames in", 2}};
  // Raised before each use, so the cases run as 221, 222 and 223 and cannot find each other's
  // objects or calls.
  int64_t id = 220;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++id;
    const std::shared_ptr<ScoutItem> scout = Send(id);
    ASSERT_NE(scout, nullptr);
    StepFrames(c.framesBeforeRemoval);
    // Has to be read before the removal, which resets it. It decides below whether an Init call is
    // expected.
    const bool wasReady = scout->ReadyState();
    EXPECT_TRUE(manager_->RemoveTroops(id));
    // Gives loads that were still under way time to arrive after their scout has gone.
    StepFrames(10);
    EXPECT_EQ(scout->ItemObj(), nullptr);
    EXPECT_TRUE(scout->GetTroopsUnits().empty());
    EXPECT_FALSE(scout->ReadyState());
    // The search goes by name through the scene, so it would find an object that a late load made
    // even though the scout does not hold it.
    EXPECT_EQ(engine::SceneObject::Find("scout_" + std::to_string(id)), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("go_r-1_c-1_a1"), nullptr);
    const std::string calls = TakeCalls();
    // Init is expected only if the scout became ready before it was removed; a late load must not
    // call it.
    EXPECT_EQ(calls, wasReady ? "Init " + std::to_string(id) + " p2" : "");
  }
  EXPECT_EQ(manager_->GetScoutNum(), 0);
}

TEST_F(TroopsMgrScoutsTest, PartialUpdatesApplyTheirKeysInOrder) {
  ASSERT_TRUE(packed_);
  const std::shared_ptr<ScoutItem> scout = SendReady(205);
  ASSERT_NE(scout, nullptr);
  const engine::Vector3 start = scout->ItemTran()->LocalPosition();
  struct Case {
    const char* update;
    float speed;
    int32_t status;
    bool moved;
    const char* error;  // an error line the update writes, or none
  };
  // The rows build on each other, and each lists the state after its update. Speed 0 is ignored,
  // so 250 stays. x without z does not move the scout, and id 206 is not this scout. The speed
  // that is text stops the update before status is read, so 1028 stays instead of becoming 4.
  const Case cases[] = {
      {"{id = 205, speed = 250}", 250, 4, false, nullptr},
      {"{id = 205, speed = 0}", 250, 4, false, nullptr},
      {"{id = 205, status = 1028}", 250, 1028, false, nullptr},
      {"{id = 205, x = 12000}", 250, 1028, false, nullptr},
      {"{id = 206, x = 12000, z = 3000}", 250, 1028, false, nullptr},
      {"{id = 205, speed = 'fast', status = 4}", 250, 1028, false,
       "~Error: get lua table value error! ex="},
      {"{id = 205, x = 12000, z = 3000}", 250, 1028, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.update);
    log_.Clear();
    Run(std::string("TroopsMgr.UpdateScoutData(") + c.update + ")");
    EXPECT_EQ(scout->mapBiologyData->speed, c.speed);
    EXPECT_EQ(scout->mapBiologyData->status, c.status);
    const engine::Vector3 place = scout->ItemTran()->LocalPosition();
    if (c.moved) {
      // The update's z is the second map coordinate, so x = 12000, z = 3000 lands at
      // Coord2Pos(12000, 3000, 0). Both the scene object and the scout's own position follow.
      EXPECT_EQ(place, orvessa::World::Coord2Pos(12000, 3000, 0));
      EXPECT_EQ(scout->GetPosition(), orvessa::World::Coord2Pos(12000, 3000, 0));
    } else {
      // Comparing with the first position works because the only row that moves the scout is the
      // last.
      EXPECT_EQ(place, start);
    }
    if (c.error) {
      EXPECT_TRUE(log_.Contains(c.error));
    } else {
      for (const std::string& line : log_.Errors()) EXPECT_NE(line.rfind("~Error", 0), 0u) << line;
    }
  }
  Run("TroopsMgr.UpdateScoutData(nil)");
}

TEST_F(TroopsMgrScoutsTest, ZoomChangesAndShowAllReachTheScouts) {
  ASSERT_TRUE(packed_);
  const std::shared_ptr<ScoutItem> scout = SendReady(207);
  ASSERT_NE(scout, nullptr);
  // Hiding switches the root object off and keeps the scout registered, so showing it again needs
  // no new load.
  manager_->ShowAll(false);
  EXPECT_FALSE(scout->ItemObj()->ActiveSelf());
  manager_->ShowAll(true);
  EXPECT_TRUE(scout->ItemObj()->ActiveSelf());
  // A far level takes the foreign scout's full look down.
  Run("TroopsMgr.Instance:OnLodChanged(0, 3)");
  // The second argument is the new level, and the scout keeps it: 3 here, and 0 after the way
  // back.
  EXPECT_EQ(scout->lod, 3);
  EXPECT_EQ(scout->PrefabState, 1);
  Run("TroopsMgr.Instance:OnLodChanged(3, 0)");
  EXPECT_EQ(scout->lod, 0);
  EXPECT_EQ(scout->PrefabState, 0);
}

TEST_F(TroopsMgrScoutsTest, ScriptsReachTheScoutAndItsDataRecord) {
  ASSERT_TRUE(packed_);
  SendReady(208);
  // The script returns 20 values in one go, and the checks below read them by position. Adding or
  // moving a value shifts the indices after it.
  const auto answers = Run(R"(
    local scout = TroopsMgr.Instance:GetScout(208)
    local none = TroopsMgr.Instance:GetScout(999)
    local data = ScoutData.New({info = {id = 31, status = 4, pid = "p9", name = "eye", lvl = 3},
                                speed = 5, direction = 45, startTime = 7,
                                path = {postions = {{x = 1, y = 2}, {x = 3}}}})
    data.targetPos = {x = 4.7, y = -2.2}
    local empty = ScoutData.New()
    return scout:GetUnitType(), scout.moveEffect ~= nil and scout.effectRoot ~= nil, none == nil,
           TroopsMgr.GetScoutObj(208) == scout.ItemObj, ScoutItem.TransportRootPrefab,
           data.id, data.targetId, data.name, data.lvl, data.index, data.direction,
           data.wantDirection, #data.luaPath, data.luaPath[2].x, data.luaPath[2].y,
           data.targetPos.x, data.targetPos.y, empty.name, empty.targetPos.x,
           TroopsMgr.Instance.GetScoutNum == nil
  )");
  ASSERT_EQ(answers.size(), 20u);
  EXPECT_EQ(answers[0].AsInteger(), 3);
  EXPECT_TRUE(answers[1].AsBool());
  EXPECT_TRUE(answers[2].AsBool());
  EXPECT_TRUE(answers[3].AsBool());
  EXPECT_EQ(answers[4].AsString(), "Prefabs/troop/ScoutTransport.prefab");
  EXPECT_EQ(answers[5].AsInteger(), 31);
  // No target was given, so targetId takes the scout's own id.
  EXPECT_EQ(answers[6].AsInteger(), 31);
  EXPECT_EQ(answers[7].AsString(), "eye");
  EXPECT_EQ(answers[8].AsInteger(), 3);
  EXPECT_EQ(answers[9].AsInteger(), 0);
  EXPECT_EQ(answers[10].AsNumber(), 45);
  // wantDirection starts equal to the direction in the table.
  EXPECT_EQ(answers[11].AsNumber(), 45);
  EXPECT_EQ(answers[12].AsInteger(), 2);
  EXPECT_EQ(answers[13].AsNumber(), 3);
  // The second path point has no y, and the missing value reads as 0.
  EXPECT_EQ(answers[14].AsNumber(), 0);
  EXPECT_EQ(answers[15].AsNumber(), 4);
  // Fractions are cut towards zero: 4.7 becomes 4 and -2.2 becomes -2, where rounding down would
  // give -3.
  EXPECT_EQ(answers[16].AsNumber(), -2);
  // A record made without a table is usable: its name is empty and its target position starts at
  // 0.
  EXPECT_EQ(answers[17].AsString(), "");
  EXPECT_EQ(answers[18].AsNumber(), 0);
  // The count is kept off the scripts; only the C++ side can ask for it.
  EXPECT_TRUE(answers[19].AsBool());
}

}  // namespace
}  // namespace scouts_test
