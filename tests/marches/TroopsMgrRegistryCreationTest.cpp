// The march registry's creation and update calls as the scripts make them: what a creation
// registers and raises, the tables it refuses, the partial update's keys, the soldier counts,
// the path lists, and simply mode switching on with the marches created.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsMgrRegistryFixture.h"
#include "formations/PathfindingMgr.h"
#include "formations/PathfindingMgrAccess.h"
#include "formations/RouteLinesLayout.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "world/World.h"

namespace troops_registry_test {
namespace {

using orvessa::TroopsMgr;
using orvessa::World;

// Drives the march registry's creation and update calls from scripts and checks what they leave
// behind in the manager, the log and the recorded events. Creation tests go through the fixture's
// script function `march(id, changes)`, which builds a valid table and replaces top-level keys.
// Most update tests register a ready recording march directly, so no creation event precedes what
// they measure. Taking events empties the record and clearing the log forgets its lines, so both
// must happen between steps that are judged separately.
class TroopsMgrRegistryCreationTest : public TroopsMgrRegistryFixture {
 protected:
  // Runs `TroopsMgr.CreateTroops(march(id, changes), {})` in a script; whether it gave a march.
  bool Create(int64_t id, const std::string& changes = "{}") {
    // The changes are pasted into the script's source, so they must be the text of a Lua table
    // constructor. A refused creation returns nil, which the comparison turns into false.
    return Run("return TroopsMgr.CreateTroops(march(" + std::to_string(id) + ", " + changes +
               "), {}) ~= nil")[0]
        .AsBool();
  }
};

// A refusal must leave no trace: no march under the id and no event. The answer, the registry and
// the events are checked together because a creation could fail halfway, after one of them had
// already changed.
TEST_F(TroopsMgrRegistryCreationTest, ACreationRegistersTheMarchAndRaisesItsEventOrNothingAtAll) {
  struct Case {
    const char* what;
    int64_t id;
    std::string changes;
    bool created;
    // Empty for cases that check no line.
    std::string logged;  // a line the refusal writes
  };
  // Removing "info" removes the id with it, so the last case is refused with id 0 in its line
  // although 11 was asked for.
  const Case cases[] = {
      {"a march to draw", 7, "{}", true, ""},
      {"not to be drawn", 8, "{renderState = false}", false, ""},
      {"a table without arms", 9, "{arms = NONE}", false,
       "~Error: get lua table value error! ex=can not assign nil to LuaTable"},
      {"an arms entry of the wrong kind", 10, "{arms = {5}}", false,
       "~Error: get lua table value error! ex="},
      {"an id of 0", 0, "{}", false, "march id 0 is not above 0"},
      {"no info at all", 11, "{info = NONE}", false, "march id 0 is not above 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Several cases expect the same text, so a line left by the case before would let the next one
    // pass without logging anything.
    log_.Clear();
    EXPECT_EQ(Create(c.id, c.changes), c.created);
    EXPECT_EQ(manager_->GetTroops(c.id) != nullptr, c.created);
    // For id 7 the text is "19:7". Taking the events here also empties the record for the next
    // case.
    EXPECT_EQ(TakeEvents(), c.created ? "19:" + std::to_string(c.id) : "");
    if (!c.logged.empty()) {
      EXPECT_TRUE(log_.Contains(c.logged)) << c.logged;
    }
  }
  // Of the six tables just the first, id 7, was registered.
  EXPECT_EQ(manager_->GetTroopsNum(), 1);
}

// The place is written into `t.info` after the table is built. Passing "info" among the changes
// would replace the whole inner table and lose the id, and the creation would be refused.
TEST_F(TroopsMgrRegistryCreationTest, ANewMarchTakesItsPlaceKindPathAndNextPointFromTheTable) {
  const auto results = Run(R"(
    local t = march(7, {unitType = 2, nextPoint = {x = 3000, y = 4000},
                        path = {postions = {{x = 1000, y = 2000}, {x = 5500.9, y = 6000}}}})
    t.info.x = 6000
    t.info.y = 12000
    local made = TroopsMgr.Instance:AddTroops(t, {})
    return made ~= nil, TroopsMgr.IsExist(7)
  )");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  const std::shared_ptr<orvessa::TroopsItem> march = manager_->GetTroops(7);
  ASSERT_NE(march, nullptr);
  // The table's unitType 2 arrives as Transport.
  EXPECT_EQ(march->GetUnitType(), orvessa::UnitType::Transport);
  EXPECT_EQ(march->ElementType, orvessa::ElementTagType::Troop);
  EXPECT_EQ(march->ElementSize, orvessa::ElementSizeType::Monster);
  EXPECT_TRUE(march->AlwasyInSight());
  EXPECT_EQ(march->troopsData()->id, 7);
  EXPECT_EQ(TroopsMgr::GetTroopsWorldPositionBase(7), World::Coord2Pos(6000, 12000, 0));
  // Path coordinates lose their fraction before the conversion to world space: 5500.9 becomes
  // 5500.
  EXPECT_EQ(march->pathPoints, (std::vector<engine::Vector3>{World::Coord2Pos(1000, 2000, 0),
                                                             World::Coord2Pos(5500, 6000, 0)}));
  EXPECT_EQ(march->nextPoint, World::Coord2Pos(3000, 4000, 0));

  // Without "nextPoint" the next point is zero; without "path" neither is set.
  Run("TroopsMgr.CreateTroops(march(8, {path = {postions = {}}}), {})");
  // Here "path" is present with an empty list, which gives a march without path points.
  EXPECT_TRUE(manager_->GetTroops(8)->pathPoints.empty());
  EXPECT_EQ(manager_->GetTroops(8)->nextPoint, engine::Vector3());
}

// Creating the same id twice must not replace the march, since others may already hold it. The
// second call answers the registered object and drops its own table.
TEST_F(TroopsMgrRegistryCreationTest, ARegisteredMarchIsKeptAndAnsweredForASecondCreation) {
  ASSERT_TRUE(Create(7));
  const std::shared_ptr<orvessa::TroopsItem> first = manager_->GetTroops(7);
  // Takes the first creation's event, so that the empty answer further down speaks for the second
  // call alone.
  EXPECT_EQ(TakeEvents(), "19:7");
  const auto same = Run(R"(
    local first = TroopsMgr.Instance:GetTroops(7)
    return TroopsMgr.CreateTroops(march(7, {speed = 5}), {}) == first
  )");
  EXPECT_TRUE(same[0].AsBool());
  EXPECT_EQ(manager_->GetTroops(7), first);
  // 100 is the speed in the default table; the second table's 5 was not applied.
  EXPECT_EQ(first->troopsData()->speed, 100.0f) << "the registered march is left untouched";
  EXPECT_EQ(TakeEvents(), "") << "no second creation event";
  EXPECT_TRUE(log_.Contains("march 7 is registered already"));
}

// All cases share one march, so each starts by putting back the fields and calls that it compares.
// Without that, the 250 of the first case would still stand when the second expects 100.
TEST_F(TroopsMgrRegistryCreationTest, ThePartialUpdateAppliesEachKeyPresentAndNothingElse) {
  auto march = RegisterReady(7);
  struct Case {
    const char* what;
    std::string update;
    float speed;
    // The whole list is compared, so an unexpected call fails a case as surely as a missing one.
    std::vector<std::string> calls;
    int32_t relation;
  };
  // Speed and direction treat their limits differently: a speed of 0 counts as not given, while a
  // direction is refused when negative. The last two cases name ids other than 7 and must leave
  // march 7 alone.
  const Case cases[] = {
      {"a new speed", "{id = 7, speed = 250}", 250.0f, {}, 0},
      {"a speed of 0 keeps the speed", "{id = 7, speed = 0}", 100.0f, {}, 0},
      {"a direction", "{id = 7, direction = 90}", 100.0f, {"TurnTo 90 walking"}, 0},
      {"a negative direction does not turn", "{id = 7, direction = -1}", 100.0f, {}, 0},
      {"x without z moves nothing", "{id = 7, x = 6000}", 100.0f, {}, 0},
      {"a relation", "{id = 7, relation = 2}", 100.0f, {}, 2},
      {"another march", "{id = 8, speed = 300, direction = 45}", 100.0f, {}, 0},
      {"an id of 0", "{id = 0, speed = 300}", 100.0f, {}, 0},
  };
  // No case gives both x and z, so the stored position must equal this one after every update.
  const engine::Vector3 start = TroopsMgr::GetTroopsWorldPositionBase(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    march->troopsData()->speed = 100.0f;
    march->troopsData()->relation = 0;
    march->calls.clear();
    Run("TroopsMgr.UpdateTroopsData(" + c.update + ")");
    EXPECT_EQ(march->troopsData()->speed, c.speed);
    EXPECT_EQ(march->calls, c.calls);
    EXPECT_EQ(march->troopsData()->relation, c.relation);
    EXPECT_EQ(TroopsMgr::GetTroopsWorldPositionBase(7), start);
  }
  // The start time, and an action of the wrong range plays nothing.
  Run("TroopsMgr.Instance:UpdateTroops({id = 7, startTime = 1234567890123, action = 4})");
  // The value does not fit in 32 bits, so this also shows that the start time keeps its full width
  // on the way from the script.
  EXPECT_EQ(march->troopsData()->startTime, 1234567890123);
  // TypeNum is the value of a unit that has had no animation set. Action 4 leaves it in place, and
  // action 2 below changes it to Attack.
  EXPECT_EQ(march->GetTroopsUnits()[1]->currTexSheetAnim, orvessa::EnumTexSheetAnimType::TypeNum);
  Run("TroopsMgr.UpdateTroopsData({id = 7, action = 2})");
  EXPECT_EQ(march->GetTroopsUnits()[1]->currTexSheetAnim, orvessa::EnumTexSheetAnimType::Attack);
  // No table: nothing, and no error.
  Run("TroopsMgr.UpdateTroopsData(nil)");
}

// Keys are applied as they are read, and an error does not undo the earlier ones. A table with one
// bad value can therefore leave a march partly updated, so the order in which keys are read is
// part of the behaviour.
TEST_F(TroopsMgrRegistryCreationTest, AValueOfTheWrongKindStopsTheUpdateWithTheGuardsLine) {
  auto march = RegisterReady(7);
  // "speed" is read before "direction": the speed stays, the turn does not happen.
  Run("TroopsMgr.UpdateTroopsData({id = 7, speed = 300, direction = 'north'})");
  EXPECT_EQ(march->troopsData()->speed, 300.0f);
  EXPECT_TRUE(march->calls.empty());
  EXPECT_TRUE(
      log_.Contains("~Error: get lua table value error! ex=can not assign string to float"));
}

// The line has three points and the update brings two. Indices 0 and 1 are overwritten with
// converted map coordinates, and the third point stays {3, 0, 3}, so a short list does not shorten
// the line.
TEST_F(TroopsMgrRegistryCreationTest, RoutePointsAreReplacedByIndexWhenTheMarchHasALine) {
  RegisterReady(7);
  auto* routes = orvessa_testing::MakeRouteLines("Routes");
  routes->NewPathByTroops(7, {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}}, orvessa::UnitType::Troop);
  Run("TroopsMgr.UpdateTroopsData({id = 7, positions = {{x = 6000, y = 0}, {x = 0, y = 6000}}})");
  EXPECT_EQ(*orvessa::PathfindingMgrAccess::Points(*routes, 7),
            (std::vector<engine::Vector3>{
                World::Coord2Pos(6000, 0, 0), World::Coord2Pos(0, 6000, 0), {3, 0, 3}}));
  // A number in place of the list is caught and logged; it does not reach the caller as an error.
  Run("TroopsMgr.UpdateTroopsData({id = 7, positions = 5})");
  EXPECT_TRUE(log_.Contains("~Error: get lua table value error! ex="));
}

// The duplicate is found by its key: 11 appears twice with the values 4 and 6 and is still
// refused. The test judges by the log line alone and does not read the counts back.
TEST_F(TroopsMgrRegistryCreationTest, SoldierCountsListedTwiceAreRefusedWithTheirOwnLine) {
  RegisterReady(7);
  struct Case {
    const char* what;
    std::string list;
    bool refused;
  };
  const Case cases[] = {
      {"two soldiers", "{{key = 11, value = 4}, {key = 12, value = 6}}", false},
      {"an entry that is no table is skipped", "{5, {key = 11, value = 4}}", false},
      {"a soldier listed twice", "{{key = 11, value = 4}, {key = 11, value = 6}}", true},
      {"an empty list", "{}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log_.Clear();
    Run("TroopsMgr.UpdateTroopsSoldierData(7, " + c.list + ")");
    // This line has its own wording after "~Error:", so the general line of the other updates
    // cannot satisfy the check.
    EXPECT_EQ(log_.Contains("~Error:update troops soldier data. get lua table value error! ex="),
              c.refused);
  }
}

// The result stays aligned with the list: three entries give three points, even though the second
// is a plain number and the third lacks x. Missing parts count as 0, so the second becomes map
// coordinate (0, 0) and the third (0, 3000).
TEST_F(TroopsMgrRegistryCreationTest, APathListGivesOnePointPerEntry) {
  const auto results = Run(R"(
    local points = TroopsMgr.Instance:PathLuaToVec3({{x = 1000.9, y = 2000}, 5, {y = 3000}})
    local none = TroopsMgr.Instance:PathLuaToVec3(nil)
    return #points, points[1].x, points[1].z, points[2].x, points[2].z, points[3].x,
           points[3].z, none == nil
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].AsInteger(), 3);
  // 1000.9 is cut to 1000, not rounded to 1001.
  const engine::Vector3 first = World::Coord2Pos(1000, 2000, 0);
  const engine::Vector3 origin = World::Coord2Pos(0, 0, 0);
  const engine::Vector3 third = World::Coord2Pos(0, 3000, 0);
  EXPECT_FLOAT_EQ(results[1].AsNumber(), first.x);
  EXPECT_FLOAT_EQ(results[2].AsNumber(), first.z);
  EXPECT_FLOAT_EQ(results[3].AsNumber(), origin.x) << "the entry that is no table";
  EXPECT_FLOAT_EQ(results[4].AsNumber(), origin.z);
  EXPECT_FLOAT_EQ(results[5].AsNumber(), third.x);
  EXPECT_FLOAT_EQ(results[6].AsNumber(), third.z);
  EXPECT_TRUE(results[7].AsBool());
  EXPECT_TRUE(log_.Contains("Error: Path - luadata to vec3 fail! the 'luaTable' is null!"));

  // A coordinate of the wrong kind keeps what was read before it.
  log_.Clear();
  // x is read before y, so the failing y leaves a point at (1000, 0) in the list instead of
  // dropping the entry.
  const std::vector<engine::Vector3> points =
      *manager_->PathLuaToVec3(Run("return {{x = 1000, y = 'far'}}")[0].AsTable());
  EXPECT_EQ(points, std::vector<engine::Vector3>{World::Coord2Pos(1000, 0, 0)});
  EXPECT_TRUE(log_.Contains("~Error: get lua table value error! ex="));
}

// The switch happens on reaching twenty marches, and once. After it is turned off by hand, the
// 21st creation does not turn it on again, although the count is still above the limit.
TEST_F(TroopsMgrRegistryCreationTest, TheTwentiethCreationStartsSimplyModeOnceARun) {
  Run("for id = 1, 19 do TroopsMgr.CreateTroops(march(id), {}) end");
  EXPECT_FALSE(TroopsMgr::GetSimplyMode());
  EXPECT_EQ(TakeEmitted(), "");
  Run("TroopsMgr.CreateTroops(march(20), {})");
  EXPECT_TRUE(TroopsMgr::GetSimplyMode());
  EXPECT_EQ(TakeEmitted(), "EVT.Troops.SimplyMode.Changed=true");
  Run("TroopsMgr.SetSimplyMode(false, false) TroopsMgr.CreateTroops(march(21), {})");
  EXPECT_FALSE(TroopsMgr::GetSimplyMode());
  // Neither the switch back to false, as called here, nor the 21st creation emits anything.
  EXPECT_EQ(TakeEmitted(), "");
  EXPECT_EQ(manager_->GetTroopsNum(), 21);
}

// Id 0 and the unregistered id 8 must leave march 7's data object in place; its own id replaces
// it.
TEST_F(TroopsMgrRegistryCreationTest, TestFormationGivesTheMarchNewDataForAnIdAboveZero) {
  auto march = RegisterReady(7);
  const auto before = march->troopsData();
  // Kept to compare identity: the march must hold a different data object afterwards, not the same
  // one with changed fields.
  Run("TroopsMgr.TestFormation(march(0, {id = 0}))");
  Run("TroopsMgr.TestFormation(march(8, {id = 8}))");
  EXPECT_EQ(march->troopsData(), before);
  Run("TroopsMgr.TestFormation(march(7, {id = 7, totalSoldierNum = 55}))");
  ASSERT_NE(march->troopsData(), before);
  EXPECT_EQ(march->troopsData()->totalSoldierNum, 55);
}

}  // namespace
}  // namespace troops_registry_test
