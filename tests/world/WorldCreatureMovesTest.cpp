#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/KEGUITools.h"
#include "marches/MapBiologyFixture.h"
#include "world/World.h"
#include "world/WorldRegistryFixture.h"

namespace world_creature_moves_test {

using map_biology_test::TestCreature;
using orvessa::World;
using orvessa::WorldAccess;

constexpr int64_t kNow = 1'700'000'000'000;

engine::Vector3 WorldAt(int32_t x, int32_t y) {
  return World::Coord2Pos(x, y, 0);
}

// A creature that remembers the turns it is given.
class TurnRecorder : public TestCreature {
 public:
  void TurnTo(float dire, bool isPlayWalkAnim) override {
    turns.push_back(std::to_string(dire) + (isPlayWalkAnim ? " walking" : " standing"));
  }
  std::vector<std::string> turns;
};

// A creature whose readiness check fails, as a broken look would.
class BrokenCreature : public TestCreature {
 public:
  bool ReadyState() const override { throw std::runtime_error("the look is broken"); }
};

// Script orders to map creatures through the world registry; the creatures are filed in the
// registry by the tests and taken out again afterwards.
class WorldCreatureMovesTest : public map_biology_test::MapBiologyFixture {
 protected:
  WorldCreatureMovesTest() { orvessa::KEGUITools::SetServerTime(kNow); }
  ~WorldCreatureMovesTest() override {
    for (const int64_t id : filed_) {
      auto& elements = WorldAccess::Elements();
      const auto found = elements.find(id);
      if (found != elements.end()) elements.erase(found);
    }
    World::ResetStatics();
  }

  void File(int64_t id, std::shared_ptr<orvessa::ProceduralElememt> element) {
    WorldAccess::Elements().try_emplace(id, std::move(element));
    filed_.push_back(id);
  }
  lua::LuaTable Table(const std::string& expression) {
    return Run("return " + expression).at(0).AsTable();
  }

 private:
  std::vector<int64_t> filed_;
};

// "MonsterTurn" turns the map creature of the id (walk animation on) to "v", 0 when absent;
// other keys, absent ids and elements that are no creature do nothing.
TEST_F(WorldCreatureMovesTest, ChangeElementTurnsAMapCreature) {
  auto creature = std::make_shared<TurnRecorder>();
  File(31, creature);
  File(32, std::make_shared<orvessa::ProceduralElememt>());
  struct Case {
    int64_t id;
    std::string param;
    std::vector<std::string> turns;
  };
  const Case cases[] = {
      {31, "{k = 'MonsterTurn', v = 45.5}", {"45.500000 walking"}},
      {31, "{k = 'MonsterTurn'}", {"0.000000 walking"}},
      {31, "{k = 'TroopTurn', v = 90}", {}},
      {31, "{k = 'Other', v = 90}", {}},
      {31, "{v = 90}", {}},
      {32, "{k = 'MonsterTurn', v = 90}", {}},
      {33, "{k = 'MonsterTurn', v = 90}", {}},
  };
  for (const Case& c : cases) {
    creature->turns.clear();
    World::ChangeElement(c.id, Table(c.param));
    EXPECT_EQ(creature->turns, c.turns) << c.id << " " << c.param;
  }
  // The same from a script.
  creature->turns.clear();
  Run("World.ChangeElement(31, {k = 'MonsterTurn', v = 270})");
  EXPECT_EQ(creature->turns, (std::vector<std::string>{"270.000000 walking"}));
}

// MoveByPath stores a point for each entry (0 for an absent x or y) and starts the move of a
// ready creature only when the path ends more than one unit away from it.
TEST_F(WorldCreatureMovesTest, MoveByPathStoresThePathAndMovesBeyondOneUnit) {
  struct Case {
    std::string what;
    bool ready;
    std::string path;
    std::vector<engine::Vector3> stored;
    bool moved;
  };
  const Case cases[] = {
      {"ready, far end",
       true,
       "{postions = {{x = 0, y = 0}, {x = 600, y = 0}}}",
       {WorldAt(0, 0), WorldAt(600, 0)},
       true},
      // 100 map units are 0.6 world units.
      {"ready, end within a unit",
       true,
       "{postions = {{x = 0, y = 0}, {x = 100, y = 0}}}",
       {WorldAt(0, 0), WorldAt(100, 0)},
       false},
      {"absent coordinates are 0",
       true,
       "{postions = {{y = 500}, {x = 700.9}, {}}}",
       {WorldAt(0, 500), WorldAt(700, 0), WorldAt(0, 0)},
       false},
      {"not ready",
       false,
       "{postions = {{x = 0, y = 0}, {x = 600, y = 0}}}",
       {WorldAt(0, 0), WorldAt(600, 0)},
       false},
  };
  for (const Case& c : cases) {
    // The creature's server path puts it on (300, 0) when it moves.
    std::shared_ptr<TestCreature> creature = MakeCreature(40, orvessa::UnitType::Monster, c.ready);
    creature->SetMapBiologyData(
        map_biology_test::MakeData(40, 100.0f, 4, {{0, 0}, {600, 0}}, kNow - 3000));
    World::MoveByPath(creature, Table(c.path));
    ASSERT_EQ(creature->pathPoints.size(), c.stored.size()) << c.what;
    for (size_t i = 0; i < c.stored.size(); ++i) {
      EXPECT_TRUE(creature->pathPoints[i] == c.stored[i]) << c.what << ", point " << i;
    }
    EXPECT_EQ(creature->X(), c.moved ? 300 : 0) << c.what;
  }
}

TEST_F(WorldCreatureMovesTest, MoveByPathLeavesTheCreatureWithoutAUsablePath) {
  std::shared_ptr<TestCreature> creature = MakeCreature(41, orvessa::UnitType::Monster, true);
  creature->pathPoints = {WorldAt(5, 5)};
  const std::string cases[] = {"{}", "{postions = 3}", "{postions = {}}"};
  for (const std::string& path : cases) {
    World::MoveByPath(creature, Table(path));
    ASSERT_EQ(creature->pathPoints.size(), 1u) << path;
  }
  World::MoveByPath(nullptr, Table("{postions = {{x = 1, y = 1}}}"));
  // An entry that is no point is left out, with an error line naming it.
  World::MoveByPath(creature, Table("{postions = {{x = 1, y = 2}, 7}}"));
  ASSERT_EQ(creature->pathPoints.size(), 1u);
  EXPECT_TRUE(creature->pathPoints[0] == WorldAt(1, 2));
  EXPECT_TRUE(log_.Contains("World.MoveByPath: path entry 2 is not a table {x, y}, skipped"));
}

// A failure while the move starts reaches the scripts as "EVT.Unit.LogData" (id, 1) and the
// error line "Move Troop failed, <id>\n<failure>"; the path stays stored.
TEST_F(WorldCreatureMovesTest, AFailedMoveIsReportedToTheScripts) {
  Run("emitted = {} Events = {Emit = function(self, name, a, b, c) "
      "emitted[#emitted + 1] = {name, a, b, c} end}");
  auto creature = std::make_shared<BrokenCreature>();
  creature->SetId(42);
  World::MoveByPath(creature, Table("{postions = {{x = 0, y = 0}, {x = 600, y = 0}}}"));
  EXPECT_EQ(creature->pathPoints.size(), 2u);
  const std::vector<lua::Value> event =
      Run("local e = emitted[1] return #emitted, e[1], e[2], e[3], e[4]");
  EXPECT_EQ(event[0].AsInteger(), 1);
  EXPECT_EQ(event[1].AsString(), "EVT.Unit.LogData");
  EXPECT_EQ(event[2].AsInteger(), 42);
  EXPECT_EQ(event[3].AsInteger(), 1);
  EXPECT_TRUE(event[4].IsNil());
  const std::vector<std::string> errors = log_.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Move Troop failed, 42\nthe look is broken"), std::string::npos)
      << errors[0];
}

}  // namespace world_creature_moves_test
