// Where the server puts a ready march: the battle slide and its speed rule, forced positions,
// stationing, and the attack target.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TroopsItemStatusFixture.h"
#include "world/World.h"

namespace troops_item_test {
namespace {

using TroopsItemPositionsTest = TroopsItemStatusFixture;

const std::vector<RecordSpec> kSlideRecords = {{0, 0, 0, 0, 0}, {1, 0, 0, 11, 10}};

// In 1025 and 1028 the march slides to the server's coordinates: at the arena and dungeon
// battle speed while such a battle runs, unless that setting is 50 or less, else at its own
// speed (100 here).
TEST_F(TroopsItemPositionsTest, TheBattleSlideSpeedFollowsTheSceneBattle) {
  struct Case {
    const char* name;
    bool arena;
    bool dungeon;
    float setting;
    int32_t status;
    float speed;
  };
  int64_t id = 100;
  for (const Case& c : std::vector<Case>{{"arena at 600", true, false, 600.0f, 1025, 600.0f},
                                         {"arena at 40", true, false, 40.0f, 1025, 100.0f},
                                         {"dungeon at 600", false, true, 600.0f, 1028, 600.0f},
                                         {"world map", false, false, 600.0f, 1025, 100.0f}}) {
    orvessa::ArenaMgr::B_INARENA_BATTLING = c.arena;
    orvessa::DungeonMgr::B_INDUNGEON_BTTALING = c.dungeon;
    orvessa::TroopsMgr::TroopBattleMoveSpeedArena = c.setting;
    auto march = MakeMarch(id, MakeTroopsData(id, c.status), kSlideRecords);
    ++id;
    SetGlobal("march", march);
    Run("march:UpdateCurrPosition(1000, 0, false)");
    EXPECT_TRUE(march->mboScript->IsSmoothMove) << c.name;
    EXPECT_FLOAT_EQ(march->mboScript->moveSpeed, c.speed) << c.name;
  }
  Run("march = nil");
}

// The slide ends on the server's coordinates with the root there (the mover's last step report,
// from a point short of the end, does not move them back); while it runs, a position update in
// a walking status is dropped.
TEST_F(TroopsItemPositionsTest, TheSlideEndsOnTheServersCoordinates) {
  orvessa::ArenaMgr::B_INARENA_BATTLING = true;
  orvessa::TroopsMgr::TroopBattleMoveSpeedArena = 600.0f;
  auto march = MakeMarch(110, MakeTroopsData(110, 1025), kSlideRecords);
  march->UpdateCurrPosition(1000, 500, false);
  ASSERT_TRUE(march->mboScript->IsSmoothMove);

  march->troopsData()->status = 4;
  march->UpdateCurrPosition(90000, 90000, false);
  EXPECT_NE(march->X(), 90000) << "dropped during the slide";

  // The mover keeps its smooth-move flag after the slide; the slide's end is the root arriving.
  const engine::Vector3 target = orvessa::World::Coord2Pos(1000, 500, 0);
  ASSERT_TRUE(StepUntil(
      [&] { return engine::Vector3::Distance(march->itemTran->Position(), target) < 1e-3f; }));
  EXPECT_EQ(march->X(), 1000);
  EXPECT_EQ(march->Z(), 500);
  ExpectNear(march->itemTran->Position(), target, "root");
}

// A forced position stops the mover and places the root at once; while the march waits for its
// delayed destruction nothing moves.
TEST_F(TroopsItemPositionsTest, AForcedPositionPlacesTheRootAtOnce) {
  for (const bool held : {false, true}) {
    const int64_t id = held ? 121 : 120;
    auto march = MakeMarch(id, MakeTroopsData(id, 1025), kSlideRecords);
    march->UpdateCurrPosition(1000, 0, false);
    march->SetIsDelayDestory(held);
    SetGlobal("march", march);
    Run("march:ForceUpdateCurrPosition(3000, 2000)");
    EXPECT_EQ(march->mboScript->IsSmoothMove, held) << held;
    EXPECT_EQ(march->X(), held ? 0 : 3000) << held;
    if (!held) {
      ExpectNear(march->itemTran->Position(), orvessa::World::Coord2Pos(3000, 2000, 0), "root");
    }
  }
  Run("march = nil");
}

// Stationing stops the mover, takes the route line and the server path away and tells the
// script with the march id.
TEST_F(TroopsItemPositionsTest, StationingTellsTheScript) {
  Run(R"(
    calls = {}
    script = {Stationed = function(self, id) calls[#calls + 1] = 'Stationed ' .. tostring(id) end}
  )");
  auto data = MakeTroopsData(130, 4);
  data->luaPath->push_back({0.0f, 0.0f});
  data->luaPath->push_back({1000.0f, 0.0f});
  auto march = MakeMarch(130, data, kSlideRecords);
  march->SetScript(Global("script").AsTable());
  lines_->NewPathByTroops(130, {{0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}}, orvessa::UnitType::Troop);

  SetGlobal("march", march);
  Run("march:Stationed()");

  EXPECT_EQ(Run("return table.concat(calls, ',')")[0].AsString(), "Stationed 130");
  EXPECT_FALSE(lines_->IsExistPath(130));
  EXPECT_TRUE(march->troopsData()->luaPath->empty());
  EXPECT_FALSE(march->mboScript->IsMove);
  Run("march = nil");
}

// The attack target: an empty kind is stored as "troop", which is not a march target; the same
// target again changes nothing; a walking march takes none.
TEST_F(TroopsItemPositionsTest, TheAttackTargetAndItsPosition) {
  auto march = MakeMarch(140, MakeTroopsData(140, 1025), kSlideRecords);
  SetGlobal("march", march);
  struct Case {
    int64_t target;
    const char* type;
    const char* stored;
    engine::Vector3 position;
  };
  for (const Case& c : std::vector<Case>{{7, "", "troop", {-1.0f, -1.0f, -1.0f}},
                                         {7, "city", "troop", {-1.0f, -1.0f, -1.0f}},
                                         {8, "troops", "troops", {0.0f, 0.0f, 0.0f}}}) {
    Run("march:Attack(" + std::to_string(c.target) + ", '" + c.type + "')");
    EXPECT_EQ(march->targetType, c.stored) << c.type;
    const auto position = Run("local p = march:GetTargetPosition() return p.x, p.y, p.z");
    ExpectNear(
        {static_cast<float>(position[0].AsNumber()), static_cast<float>(position[1].AsNumber()),
         static_cast<float>(position[2].AsNumber())},
        c.position, c.type);
  }
  march->mboScript->IsMove = true;
  march->Attack(9, "troops");
  EXPECT_EQ(march->targetID, 8);
  Run("march = nil");
}

}  // namespace
}  // namespace troops_item_test
