// The march registry's lookups, its relays from streaming and the zoom-level manager, its sight
// tests and the commands it forwards, as the scripts and the other subsystems call them.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsMgrRegistryFixture.h"
#include "marches/MapBiologyMgr.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "world/World.h"

namespace troops_registry_test {
namespace {

using orvessa::TroopsMgr;
using orvessa::World;

// Calls the registry's lookups, relays and commands, mostly from scripts, and compares the answers
// with marches registered directly through the fixture. Script answers are flattened to numbers so
// that vectors, flags and nil fit one table of cases. Relays are judged by the list of calls that
// a recording march keeps. The sight tests depend on the fixture's camera, whose rectangle runs
// from -10 to 10 in x and z, so positions such as 5 and 50 are chosen to fall inside and outside
// it.
class TroopsMgrRegistryLookupsTest : public TroopsMgrRegistryFixture {
 protected:
  // The numbers a script expression gives (a vector's x, y, z; a number; a flag as 0 or 1).
  std::vector<double> Numbers(const std::string& expression) {
    // The expression is pasted into the script. The test for a missing z has to come first, or a
    // two-part grid position would be returned as three values. A nil answer becomes -99, which no
    // lookup here gives as its own value; false and 0 both come out as 0.
    const auto results = Run(R"(
      local v = )" + expression +
                             R"(
      if type(v) == 'table' and v.z == nil then return v.x, v.y end
      if type(v) == 'table' then return v.x, v.y, v.z end
      if type(v) == 'boolean' then return v and 1 or 0 end
      if v == nil then return -99 end
      return v
    )");
    std::vector<double> numbers;
    numbers.reserve(results.size());
    // A nil part of a vector becomes -98, which keeps it apart from an answer that is nil as a
    // whole.
    for (const lua::Value& value : results)
      numbers.push_back(value.IsNil() ? -98 : value.AsNumber());
    return numbers;
  }
};

// Callers must know which value means "no march", because the lookups differ: -1 in every part,
// zero, infinity, or nil. A world position of zero is also a real place, so that answer alone does
// not prove the march absent.
TEST_F(TroopsMgrRegistryLookupsTest, AnAbsentIdAnswersEachLookupsOwnValue) {
  RegisterReady(7);
  // Infinity equals itself, so the exact comparison of the number lists works for it too.
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string lookup;  // with ID for the id
    std::vector<double> answer;
  };
  const Case cases[] = {
      {"TroopsMgr.Instance:GetTroopsPosition(ID)", {-1, -1, -1}},
      {"TroopsMgr.GetTroopsWorldPosition(ID)", {0, 0, 0}},
      {"TroopsMgr.GetTroopsWorldPositionBase(ID)", {0, 0, 0}},
      {"TroopsMgr.Instance:GetTroopsAndMonsterWorldPosition(ID)", {kInf, kInf, kInf}},
      {"TroopsMgr.GetTroopsRowNum(ID)", {0}},
      {"TroopsMgr.GetTroopsDisplayRow(ID)", {1}},
      {"TroopsMgr.GetTroopsDirection(ID)", {-1}},
      {"TroopsMgr.GetTroopsGridPosition(ID)", {0, 0}},
      {"TroopsMgr.IsExist(ID)", {0}},
      {"TroopsMgr.Instance:IsUserTroops(ID)", {0}},
      {"TroopsMgr.Instance:GetTroops(ID)", {-99}},
      {"TroopsMgr.GetTroopsObj(ID)", {-99}},
      {"TroopsMgr.Instance:GetTroopsPath(ID)", {-99}},
      {"TroopsMgr.GetTroop(ID)", {-99}},
  };
  // March 7 is registered, so -7 also shows that the sign of an id is not dropped. 0 and 8 cover
  // the id that is never registered and one that merely is not.
  for (const char* id : {"8", "0", "-7"}) {
    for (const Case& c : cases) {
      std::string lookup = c.lookup;
      // Replaces the first "ID" in the text. A new case must contain it, because `replace` throws
      // std::out_of_range when `find` comes back empty-handed.
      lookup.replace(lookup.find("ID"), 2, id);
      EXPECT_EQ(Numbers(lookup), c.answer) << lookup;
    }
  }
}

// The march belongs to "p1", the manager's own player, which is what makes it a user march below.
// It is registered at world (3, 0, 4), the position the lookup must return.
TEST_F(TroopsMgrRegistryLookupsTest, ARegisteredMarchAnswersFromItsDataAndObjects) {
  auto march = RegisterReady(7, "p1", 3.0f, 4.0f);
  march->troopsData()->direction = 135.0f;
  march->pathPoints = {{1, 0, 2}, {3, 0, 4}};
  EXPECT_EQ(Numbers("TroopsMgr.GetTroopsDirection(7)"), std::vector<double>{135});
  EXPECT_EQ(Numbers("TroopsMgr.Instance:IsUserTroops(7)"), std::vector<double>{1});
  EXPECT_EQ(Numbers("#TroopsMgr.Instance:GetTroopsPath(7)"), std::vector<double>{2});
  EXPECT_EQ(Numbers("TroopsMgr.GetTroopsWorldPositionBase(7)"), (std::vector<double>{3, 0, 4}));
  EXPECT_EQ(Numbers("TroopsMgr.IsExist(7)"), std::vector<double>{1});
  EXPECT_TRUE(Run("return TroopsMgr.GetTroopsObj(7) ~= nil")[0].AsBool());
  // With an id the call answers the march's own root object; without one, as next, it is the
  // pool's call.
  EXPECT_EQ(TroopsMgr::GetTroopsObj(7), march->ItemObj());
  // The pool's form of the name still makes a new root copy.
  EXPECT_TRUE(Run("return TroopsMgr.Instance:GetTroopsObj() ~= nil")[0].AsBool());
  // The stored position and its map coordinates move together.
  Run("TroopsMgr.SetTroopsWorldPositionBase(7, {x = 12, y = 0, z = 18})");
  EXPECT_EQ(TroopsMgr::GetTroopsWorldPositionBase(7), engine::Vector3(12, 0, 18));
  // The march's X and Z are map coordinates, not world units, so they are compared with the
  // converted position. The conversion's y is the map's second axis and matches Z.
  EXPECT_EQ(march->X(), World::Pos2Coord(engine::Vector3(12, 0, 18)).x);
  EXPECT_EQ(march->Z(), World::Pos2Coord(engine::Vector3(12, 0, 18)).y);
  // The grid conversions truncate.
  EXPECT_EQ(TroopsMgr::GetWorldPositionByGridPosition({6000.9f, 1000.2f}),
            World::Coord2Pos(6000, 1000, 0));
  const auto grid = TroopsMgr::GetGridPositionByWorldPosition({12, 0, 18});
  EXPECT_EQ(grid.x, World::Pos2Coord(engine::Vector3(12, 0, 18)).x);
  // A march in the registry is no world element.
  EXPECT_TRUE(Run("return TroopsMgr.GetTroop(7) == nil")[0].AsBool());
  // The marches as a list.
  EXPECT_EQ(Numbers("#TroopsMgr.Instance.Children"), std::vector<double>{1});
}

// The own march at x = 50 lies as far outside the rectangle as the foreign one and is still told
// "in sight", so the owner is weighed before the position.
TEST_F(TroopsMgrRegistryLookupsTest, TheStreamingUpdateTellsEachMarchItsSightAndThenTheScripts) {
  struct Case {
    const char* what;
    const char* pid;
    float x;
    std::string sight;
  };
  const Case cases[] = {
      {"a foreign march in view", "p2", 5.0f, "in sight"},
      {"a foreign march out of view", "p2", 50.0f, "out of sight"},
      {"the own march out of view", "p1", 50.0f, "in sight"},
  };
  std::vector<std::shared_ptr<RecordingMarch>> marches;
  int64_t id = 0;
  // Ids count from 1, since 0 is not a valid march id. The marches are stored in the order of the
  // cases, which lets the loop below match them by index.
  for (const Case& c : cases) marches.push_back(RegisterReady(++id, c.pid, c.x, 0.0f));
  Run("refreshed = 0 TroopsMgr.SetOnRefreshTileToLua(function() refreshed = refreshed + 1 end)");
  Run("TroopsMgr.Instance:RefreshTile()");
  for (size_t k = 0; k < marches.size(); ++k) {
    // Comparing the whole list also shows that one update tells a march its sight once.
    EXPECT_EQ(marches[k]->calls, std::vector<std::string>{cases[k].sight}) << cases[k].what;
  }
  // One call for the update as a whole, not one for each of the three marches.
  EXPECT_EQ(Global("refreshed").AsInteger(), 1);
  Run("TroopsMgr.SetOnRefreshTileToLua(nil) TroopsMgr.Instance:RefreshTile()");
  EXPECT_EQ(Global("refreshed").AsInteger(), 1) << "the callback was cleared";
}

// A border of 0 means different things in the two calls. By point it stands for the default of 6,
// so the limit is 10 + 6 = 16: 15 is inside and 17 is not. A border of 1 puts the limit at 11, and
// 15 falls outside. By id without a march, 0 adds nothing to the rectangle.
TEST_F(TroopsMgrRegistryLookupsTest, TheSightTestsTakeTheirPointAndBorder) {
  RegisterReady(7, "p2", 5.0f, 5.0f);
  struct Case {
    std::string call;
    bool inSight;
  };
  const Case cases[] = {
      {"TroopsMgr.CheckTroopsInSight(15, 0, 0)", true},  // within the default border of 6
      {"TroopsMgr.CheckTroopsInSight(17, 0, 0)", false},
      {"TroopsMgr.CheckTroopsInSight(15, 0, 1)", false},
      {"TroopsMgr.CheckTroopsInSightById(7, 9000000, 9000000, 0)", true},  // the march's place
      // No march: the map coordinates, with the border as given (0 is the rectangle itself).
      {"TroopsMgr.CheckTroopsInSightById(8, 0, 0, 0)", true},
      {"TroopsMgr.CheckTroopsInSightById(8, 9000000, 9000000, 0)", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run("return " + c.call)[0].AsBool(), c.inSight) << c.call;
  }
}

// The own march is moved to the same far point as the foreign one and hears nothing.
TEST_F(TroopsMgrRegistryLookupsTest, AMoversStepTellsAForeignMarchOfAChangeOfItsSight) {
  auto foreign = RegisterReady(7, "p2");
  auto own = RegisterReady(8, "p1");
  Run("TroopsMgr.DoMoveCheckTroopsInSight(7, 0, 500, 500, 0)");
  Run("TroopsMgr.DoMoveCheckTroopsInSight(8, 0, 500, 500, 0)");
  // A scout's kind finds no march.
  Run("TroopsMgr.DoMoveCheckTroopsInSight(7, 3, 0, 0, 0)");
  // A single entry also covers the scout's call: its point (0, 0) is in view, so had it found
  // march 7, "in sight" would follow here.
  EXPECT_EQ(foreign->calls, std::vector<std::string>{"out of sight"});
  EXPECT_TRUE(own->calls.empty());
}

// The symbol manager is created between the two changes, so the first runs without it and the
// second with it. Both marches must have heard both changes, with the old and the new level in
// that order.
TEST_F(TroopsMgrRegistryLookupsTest, ZoomChangesReachTheSymbolsWhenTheyExistAndEveryMarch) {
  auto first = RegisterReady(1);
  auto second = RegisterReady(2);
  // Without a symbol manager the relay still reaches the marches.
  Run("TroopsMgr.Instance:OnLodChanged(0, 1)");
  auto* symbols = Make("Symbols")->AddComponent<orvessa::TroopsItemLod2>();
  Run("TroopsMgr.Instance:OnLodChanged(1, 2)");
  EXPECT_EQ(symbols->currLod, 2);
  const std::vector<std::string> refreshed = {"Refresh 0 1", "Refresh 1 2"};
  EXPECT_EQ(first->calls, refreshed);
  EXPECT_EQ(second->calls, refreshed);
}

// March 9 is not registered, so the calls naming it must pass without effect on the others. The
// recorder notes turns, sight, refreshes and shadow changes but not colours or clicks, so those
// calls leave no entry.
TEST_F(TroopsMgrRegistryLookupsTest, CommandsReachTheirMarchAndNothingElse) {
  auto march = RegisterReady(7);
  auto other = RegisterReady(8);
  Run(R"(
    World.ChangeElement(7, {k = 'TroopTurn', v = 90})
    World.ChangeElement(7, {k = 'MonsterTurn', v = 45})
    World.ChangeElement(9, {k = 'TroopTurn', v = 30})
    TroopsMgr.SetTroopsColor(7, 1)
    TroopsMgr.SetTroopsColor(7, {r = 0, g = 1, b = 0, a = 1})
    TroopsMgr.SetTroopsColor(9, 1)
    TroopsMgr.Stationed(9)
    TroopsMgr.Attack(9, 5)
    TroopsMgr.ClearPath(9)
    TroopsMgr.SetKingdomBuffEffectActive(9, true)
    TroopsMgr.AdvanceMove(9, {x = 0, y = 0, z = 0}, {x = 1, y = 0, z = 1})
    TroopsMgr.TroopsToward(7, 8, 1, 2)
    TroopsMgr.ClickTroops(7, {x = 0, y = 0, z = 0})
    TroopsMgr.SetTroopsStatus(9, 1025)
  )");
  // The MonsterTurn sent to the same march adds no second turn: the command's kind has to fit the
  // march.
  EXPECT_EQ(march->calls, std::vector<std::string>{"TurnTo 90 walking"});
  EXPECT_TRUE(other->calls.empty());
  // The shadow switch of the facade goes to every march and is kept for later creatures.
  Run("MapBiologyMgr.SwithShadowMode(true)");
  EXPECT_EQ(march->calls.back(), "simple shadow");
  EXPECT_EQ(other->calls.back(), "simple shadow");
  EXPECT_TRUE(orvessa::MapBiologyMgr::bSimpleShadow);
  Run("TroopsMgr.SwithShadowMode(false)");
  EXPECT_EQ(march->calls.back(), "full shadow");
  // The flag is static and outlives this test, so it is put back by hand for the tests that
  // follow.
  orvessa::MapBiologyMgr::bSimpleShadow = false;
}

// Both directions are checked, because a root that was never switched off would pass the second
// check by itself.
TEST_F(TroopsMgrRegistryLookupsTest, ShowAllSwitchesTheRootOfEveryMarch) {
  auto march = RegisterReady(7);
  Run("TroopsMgr.Instance:ShowAll(false)");
  EXPECT_FALSE(march->ItemObj()->ActiveSelf());
  Run("TroopsMgr.Instance:ShowAll(true)");
  EXPECT_TRUE(march->ItemObj()->ActiveSelf());
}

// The routine runs up to its first yield inside the starting call, so the count is 1 before any
// frame has passed. The part after the yield needs frames to go by and has run after two of them.
TEST_F(TroopsMgrRegistryLookupsTest, AScriptRoutineRunsOnTheManager) {
  Run(R"(
    steps = 0
    TroopsMgr.Instance:InvokeStartCoroutine(function()
      steps = steps + 1
      coroutine.yield(nil)
      steps = steps + 1
    end)
  )");
  EXPECT_EQ(Global("steps").AsInteger(), 1);
  StepFrames(2);
  EXPECT_EQ(Global("steps").AsInteger(), 2);
}

}  // namespace
}  // namespace troops_registry_test
