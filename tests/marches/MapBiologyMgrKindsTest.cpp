// The facade over generated creatures of every registry: marches made by the march manager,
// arena and dungeon marches made by their scene managers, all loaded over the real asset cache;
// scripts find them by kind, order them to move and read their positions.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleMgrTestAccess.h"
#include "TroopsIntegrationFixture.h"
#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "marches/ArenaTroopsItem.h"
#include "marches/DungeonTroopsItem.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsUnit.h"
#include "marches/TroopsUnitData.h"
#include "overlays/MapMarkMgr.h"
#include "overlays/MarkSceneSupport.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "world/World.h"

namespace {

using orvessa::ArenaMgr;
using orvessa::DungeonMgr;
using orvessa::MapBiologyMgr;
using orvessa::World;

// Beside the march scene of TroopsIntegrationFixture: an arena and a dungeon manager, a mark
// manager for the path-end arrow, and the script functions `addArena(id, idx)` and
// `addDungeon(id, idx)` adding a march on the slot with the recording table `march`.
class MapBiologyMgrKindsTest : public troops_integration_test::TroopsIntegrationFixture {
 protected:
  // The script's battleTable is local to this chunk, so tests reach it through addArena and
  // addDungeon alone. Each call takes a new table from marchTable(id), then sets idx, status 8 and
  // unit type 4 on it before handing it to the manager with the shared `march` table.
  MapBiologyMgrKindsTest() {
    arena_ = engine::SceneObject::Create("Arena")->AddComponent<ArenaMgr>();
    dungeon_ = engine::SceneObject::Create("Dungeon")->AddComponent<DungeonMgr>();
    marks_ = mark_scene_test::MakeMarkManager();
    Run(R"(
      local function battleTable(id, idx)
        local t = marchTable(id)
        t.idx = idx
        t.info.status = 8
        t.unitType = 4
        return t
      end
      function addArena(id, idx) ArenaMgr.Instance:AddArenaTroops(battleTable(id, idx), march, nil) end
      function addDungeon(id, idx)
        DungeonMgr.Instance:AddDungeonTroops(battleTable(id, idx), march, nil)
      end
    )");
  }
  // Both values are static and outlive the test object. The speed test overwrites them, so they
  // are put back here or a later test in the same process would start with its last row's battle
  // speed of 50.
  ~MapBiologyMgrKindsTest() override {
    ArenaMgr::B_INARENA_BATTLING = false;
    orvessa::TroopsMgr::TroopBattleMoveSpeed = kBattleSpeed;
  }

  // The null check comes first because the second assertion dereferences the march. ASSERT macros
  // need a function returning void, and a failure leaves this helper, not the test that called it.
  template <class Item>
  void WaitReady(const std::shared_ptr<Item>& march) {
    ASSERT_NE(march, nullptr);
    ASSERT_TRUE(StepUntilReady(*march));
  }

  // Whether the script's expression (over the facade) holds.
  bool Holds(const std::string& expression) { return Run("return " + expression)[0].AsBool(); }

  // The battle speed restored after each test; it equals the 400 in the first rows of the speed
  // test.
  static constexpr float kBattleSpeed = 400.0f;
  ArenaMgr* arena_ = nullptr;
  DungeonMgr* dungeon_ = nullptr;
  orvessa::MapMarkMgr* marks_ = nullptr;
};

// Three marches exist at once: 101 in the march manager, 4001 in the arena at slot 1 and 5001 in
// the dungeon at slot 3. Asking for each id under several kinds shows which registry a kind reads.
TEST_F(MapBiologyMgrKindsTest, EachKindIsFoundInItsOwnRegistryAndDungeonMarchesOnlyByObject) {
  ASSERT_TRUE(packed_);
  // The point (3000, 4000) is read back at the end of the test as this march's world position.
  auto march = CreateReady(
      101, "{info = {id = 101, status = 4, pid = 'p2', name = 'm', lvl = 1, x = 3000, y = 4000}}");
  // The second argument is the slot. The slots differ on purpose, so an object lookup by slot 1 or
  // 3 can be traced to one manager.
  Run("addArena(4001, 1) addDungeon(5001, 3)");
  const auto arenaMarch = arena_->GetTroops(4001);
  const auto dungeonMarch = dungeon_->GetTroops(5001);
  WaitReady(arenaMarch);
  WaitReady(dungeonMarch);
  ASSERT_NE(march, nullptr);

  struct Case {
    const char* expression;
    bool holds;
  };
  // Each expression carries its own expectation, `~= nil` or `== nil`, which is why the flag is
  // true throughout. Kinds 0 and 2 both find the march. Kind 4 finds the arena march by id but not
  // the dungeon one, and the lookup without a kind misses the dungeon march too.
  const Case cases[] = {
      {"MapBiologyMgr.GetMapBiology(101, 0) ~= nil", true},
      {"MapBiologyMgr.GetMapBiology(101, 2) ~= nil", true},
      {"MapBiologyMgr.GetMapBiology(101, 1) == nil", true},
      {"MapBiologyMgr.GetMapBiology(101, 3) == nil", true},
      {"MapBiologyMgr.GetMapBiology(4001, 4) ~= nil", true},
      {"MapBiologyMgr.GetMapBiology(5001, 5) == nil", true},
      {"MapBiologyMgr.GetMapBiology(5001, 4) == nil", true},
      {"MapBiologyMgr.GetMapBiologyById(101) ~= nil", true},
      {"MapBiologyMgr.GetMapBiologyById(4001) ~= nil", true},
      {"MapBiologyMgr.GetMapBiologyById(5001) == nil", true},
      {"MapBiologyMgr.GetMapBiologyObject(101, 3) == nil", true},
      {"MapBiologyMgr.GetMapBiologyObject(101, 7) == nil", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(Holds(c.expression), c.holds);
  }
  // The script rows prove just that something was returned; this proves it is the very march the
  // arena manager holds.
  EXPECT_EQ(MapBiologyMgr::GetMapBiologyById(4001), arenaMarch);

  struct ObjectCase {
    int64_t id;
    int32_t kind;
    engine::SceneObject* object;
  };
  // Under kind 4 the id is tried as a slot as well as a march id. For the second row, 4294967297
  // is 2^32 + 1, whose low 32 bits are 1, so the arena march at slot 1 answers.
  const ObjectCase objects[] = {
      {101, 0, march->ItemObj()},
      {(int64_t{1} << 32) + 1, 4, arenaMarch->ItemObj()},  // the low 32 bits: arena slot 1
      {3, 4, dungeonMarch->ItemObj()},                     // no arena slot 3: the dungeon's
      {5001, 4, dungeonMarch->ItemObj()},                  // no slot 5001: the dungeon march
      {5002, 4, nullptr},
  };
  for (const ObjectCase& c : objects) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << " kind " << c.kind);
    // Id 5002 is the one row that expects no object. The others must have a real one, since
    // otherwise a null answer would equal a null expectation and prove nothing.
    if (c.id != 5002) {
      ASSERT_NE(c.object, nullptr);
    }
    EXPECT_EQ(MapBiologyMgr::GetMapBiologyObject(c.id, c.kind), c.object);
    // A missing object gives the zero vector, not an error; otherwise the position is that of the
    // object's own transform.
    EXPECT_EQ(MapBiologyMgr::GetMapBiologyObjectPosition(c.id, c.kind),
              c.object ? c.object->GetTransform()->Position() : engine::Vector3());
  }
  // The same large id given from a script shows that it passes the binding and still finds slot 1.
  EXPECT_TRUE(Holds("MapBiologyMgr.GetMapBiologyObject(4294967297, 4) ~= nil"));
  // The world position is the march's map coordinate with z at 0, not the place of its scene
  // object, so the 3000 and 4000 of its table come back unchanged.
  const auto coords =
      Run("local p = MapBiologyMgr.GetMapBiologyWorldPosition(101, 0) "
          "return p.x, p.y, p.z");
  EXPECT_EQ(coords[0].AsNumber(), 3000.0);
  EXPECT_EQ(coords[1].AsNumber(), 4000.0);
  EXPECT_EQ(coords[2].AsNumber(), 0.0);
  // A kind that doesn't match the march gives zero. So does the arena march under kind 4, even
  // though GetMapBiology finds it with the same arguments.
  EXPECT_EQ(MapBiologyMgr::GetMapBiologyWorldPosition(101, 1), engine::Vector3());
  EXPECT_EQ(MapBiologyMgr::GetMapBiologyWorldPosition(4001, 4), engine::Vector3());
}

// Two orders go to one march. The first ends almost where it stands, so its points are stored but
// no walk begins; the second leads far away and starts one.
TEST_F(MapBiologyMgrKindsTest, AMoveOrderStoresItsPointsAndWalksOnlyWhenNotAlreadyThere) {
  ASSERT_TRUE(packed_);
  auto march = CreateReady(102);
  ASSERT_NE(march, nullptr);
  const engine::Vector3 start = march->GetPosition();
  // A coordinate 0.05 world units along x from the march's point (0, 0).
  const auto near = static_cast<int32_t>(std::lround(0.05f * 1000.0f / World::GridSize()));
  // Rounding to a whole coordinate shifts the distance a little, so this confirms that the point
  // is still about 0.05 units away before the test relies on it being near.
  ASSERT_NEAR(engine::Vector3::Distance(World::Coord2Pos(near, 0, 0), start), 0.05f, 0.01f);

  Run("MapBiologyMgr.Move(0, 102, {positions = {{x = " + std::to_string(near) +
      ", y = 0}}, nextPoint = {x = 3000, y = 1000}}, true, true)");
  // The next point is taken over even though the march does not set off.
  EXPECT_EQ(march->nextPoint, World::Coord2Pos(3000, 1000, 0));
  ASSERT_EQ(march->pathPoints.size(), 1u);
  EXPECT_EQ(march->pathPoints[0], World::Coord2Pos(near, 0, 0));
  ASSERT_EQ(march->mapBiologyData->luaPath->size(), 1u);
  // The data path keeps the script's raw coordinates, while pathPoints holds the same point
  // converted to world space.
  EXPECT_EQ((*march->mapBiologyData->luaPath)[0], engine::Vector2(static_cast<float>(near), 0.0f));
  // Empty correction points and a missing arrow are the signs that no walk was started.
  EXPECT_TRUE(march->GetCorrectionPoints().empty());
  EXPECT_FALSE(orvessa::BattleMgrTestAccess::PathArrowPosition(*marks_).has_value());

  // Far away, with a hole at key 2 of 3 and without a next point: the hole walks through
  // coordinate (0, 0), the next point is zero and the end arrow stands at the last point.
  Run("MapBiologyMgr.Move(0, 102, {positions = {{x = 2000, y = 0}, nil, {x = 6000, y = 0}}}, "
      "true, true)");
  // The next point of the first order is replaced by zero, not kept.
  EXPECT_EQ(march->nextPoint, engine::Vector3());
  const std::vector<engine::Vector3> expected = {
      World::Coord2Pos(2000, 0, 0), World::Coord2Pos(0, 0, 0), World::Coord2Pos(6000, 0, 0)};
  EXPECT_EQ(march->pathPoints, expected);
  EXPECT_FALSE(march->GetCorrectionPoints().empty());
  ASSERT_TRUE(orvessa::BattleMgrTestAccess::PathArrowPosition(*marks_).has_value());
  EXPECT_EQ(*orvessa::BattleMgrTestAccess::PathArrowPosition(*marks_), expected.back());
  EXPECT_TRUE(OtherErrors().empty());
}

// The march's own speed is 150. A battle speed of 400 is used as it is, while 40 and 50 both fall
// back to 150, so 50 itself still counts as low. During an arena battle the arena's speed applies
// although the normal one is 400.
TEST_F(MapBiologyMgrKindsTest, AShortMoveWalksAtTheBattleSpeedOrTheMarchsOwnWhenThatIsLow) {
  ASSERT_TRUE(packed_);
  auto march = CreateReady(103, "{speed = 150}");
  ASSERT_NE(march, nullptr);
  ASSERT_NE(march->mboScript.Get(), nullptr);
  struct Case {
    const char* what;
    float battleSpeed;
    bool arenaBattle;
    float walked;
  };
  const Case cases[] = {
      {"the battle speed", 400.0f, false, 400.0f},
      {"the arena's battle speed", 400.0f, true, orvessa::TroopsMgr::TroopBattleMoveSpeedArena},
      {"battle speed 40: the march's own", 40.0f, false, 150.0f},
      {"battle speed 50: the march's own", 50.0f, false, 150.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    orvessa::TroopsMgr::TroopBattleMoveSpeed = c.battleSpeed;
    ArenaMgr::B_INARENA_BATTLING = c.arenaBattle;
    // Starting from 1, a value no row expects, proves that this row's order wrote the speed.
    march->mboScript->moveSpeed = 1.0f;
    // These points are x, y, z vectors, unlike the x, y map coordinates that Move takes.
    Run("MapBiologyMgr.UnfoldFMove(0, 103, {{x = 1, y = 0, z = 0}, {x = 2, y = 0, z = 1}})");
    EXPECT_EQ(march->mboScript->moveSpeed, c.walked);
  }
}

// Here a nil point makes the order fail with one log line and leaves the speed at 1, whereas Move
// reads such a hole as coordinate (0, 0).
TEST_F(MapBiologyMgrKindsTest, AShortMoveWithAHoleMakesNoWalk) {
  ASSERT_TRUE(packed_);
  auto march = CreateReady(104);
  ASSERT_NE(march, nullptr);
  march->mboScript->moveSpeed = 1.0f;
  Run("MapBiologyMgr.UnfoldFMove(0, 104, {{x = 1, y = 0, z = 0}, nil, {x = 2, y = 0, z = 1}})");
  EXPECT_EQ(march->mboScript->moveSpeed, 1.0f);
  EXPECT_EQ(log_.CountContaining("MapBiologyMgr.UnfoldFMove: "), 1);
}

TEST_F(MapBiologyMgrKindsTest, RemovalAsAMonsterLeavesAMarchAndAsAMarchTakesItAway) {
  ASSERT_TRUE(packed_);
  auto march = CreateReady(105);
  ASSERT_NE(march, nullptr);
  Run("MapBiologyMgr.RemoveMapBiology(105, 1, 0, false)");
  // Stepping some frames gives a delayed removal time to show, so the march's survival is not just
  // a matter of checking too early.
  StepFrames(3);
  EXPECT_EQ(manager_->GetTroops(105), march);
  Run("MapBiologyMgr.RemoveMapBiology(105, 0, 0, false)");
  StepFrames(3);
  EXPECT_EQ(manager_->GetTroops(105), nullptr);
}

TEST_F(MapBiologyMgrKindsTest, TheLeaderStandsOnRowZeroAtTheIndexButNotWhenAskedAsAMonster) {
  ASSERT_TRUE(packed_);
  auto march = CreateReady(106);
  ASSERT_NE(march, nullptr);
  const orvessa::TroopsUnit* leader = nullptr;
  // Empty unit slots are skipped, and if several units stand on row 0 the last one is taken.
  for (const auto& unit : march->GetTroopsUnits()) {
    if (unit && unit->UnitData()->row == 0) leader = unit.Get();
  }
  ASSERT_NE(leader, nullptr);
  // The index is read from the unit found, so the test doesn't depend on how the formation numbers
  // its leader.
  const int32_t index = leader->troopsUnitData->index;
  const engine::Vector3 there = leader->GetCurrWorldPosition();
  EXPECT_EQ(MapBiologyMgr::GetLeaderStandPosition(106, 0, index), there);
  // Kind 3 gives the same answer as kind 0 for this march.
  EXPECT_EQ(MapBiologyMgr::GetLeaderStandPosition(106, 3, index), there);
  // No monster of the id answers zero at once.
  EXPECT_EQ(MapBiologyMgr::GetLeaderStandPosition(106, 1, index), engine::Vector3());
  // An index 100 past the leader's matches no unit on row 0, and the answer is zero.
  EXPECT_EQ(MapBiologyMgr::GetLeaderStandPosition(106, 0, index + 100), engine::Vector3());
  EXPECT_EQ(Run("local p = MapBiologyMgr.GetLeaderStandPosition(106, 0, " + std::to_string(index) +
                ") return p.x")[0]
                .AsNumber(),
            there.x);
}

}  // namespace
