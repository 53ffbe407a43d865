// Route line styles from the creatures' relations in the march scene: a replaced line takes the
// current relation, a re-pointed one keeps its style, and lines from map coordinates take the
// dungeon march's relation while the dungeon guide runs.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BattleMarchScene.h"
#include "TroopsIntegrationFixture.h"
#include "battle/DungeonMgr.h"
#include "formations/PathfindingMgr.h"
#include "formations/PathfindingMgrAccess.h"
#include "marches/DungeonTroopsItem.h"
#include "marches/TroopsData.h"

namespace {

using orvessa::DungeonMgr;
using orvessa::PathfindingMgr;
using orvessa::PathfindingMgrAccess;
using PathType = PathfindingMgr::PathType;

class RouteLineStylesTest : public troops_integration_test::TroopsIntegrationFixture {
 protected:
  RouteLineStylesTest() {
    battle_march_test::ResetBattleSceneFlags();
    dungeon_ = battle_march_test::MakeBattleManagers().dungeon;
    Run(battle_march_test::BattleMarchFunctionsChunk(1));
  }
  ~RouteLineStylesTest() override { battle_march_test::ResetBattleSceneFlags(); }

  PathType StyleOf(int64_t id) const { return PathfindingMgrAccess::Style(*lines_, id); }

  DungeonMgr* dungeon_ = nullptr;
};

TEST_F(RouteLineStylesTest, ReplacingTakesTheCurrentRelationAndRepointingKeepsTheStyle) {
  ASSERT_TRUE(packed_);
  const auto march = Create(31, "{relation = 3}");
  ASSERT_NE(march, nullptr);
  const std::vector<engine::Vector3> route{{0, 0, 0}, {5, 0, 5}};
  lines_->NewPathByTroops(31, route, orvessa::UnitType::Troop);
  EXPECT_EQ(StyleOf(31), PathType::Enemy);

  march->troopsData()->relation = 1;
  lines_->NewPathByTroops(31, route, orvessa::UnitType::Troop);
  EXPECT_EQ(StyleOf(31), PathType::Own) << "the replaced line takes the relation of now";

  march->troopsData()->relation = 2;
  ASSERT_TRUE(lines_->AddItemByPathType(31, {{1, 0, 1}, {2, 0, 2}}, PathType::Ally));
  EXPECT_EQ(StyleOf(31), PathType::Own) << "re-pointing keeps the style";
  EXPECT_EQ(lines_->GetPathItem(31)->points().back(), engine::Vector3(2, 0, 2));
}

// While the dungeon guide runs a map-coordinate line is styled by the dungeon march of the id
// (Neutrality without one); otherwise by the world march.
TEST_F(RouteLineStylesTest, TheDungeonGuideStylesLinesByTheDungeonMarch) {
  ASSERT_TRUE(packed_);
  Run("local t = battleTable(41, 1) t.relation = 2 DungeonMgr.Instance:AddDungeonTroops(t, march, "
      "nil)");
  ASSERT_NE(dungeon_->GetTroops(41), nullptr);
  ASSERT_NE(Create(42, "{relation = 3}"), nullptr);
  struct Case {
    bool inGuide;
    int64_t id;
    PathType style;
  };
  const Case cases[] = {
      {true, 41, PathType::Ally},         // the dungeon march's relation
      {true, 42, PathType::Neutrality},   // a world march only: no dungeon march
      {true, 43, PathType::Neutrality},   // neither
      {false, 41, PathType::Neutrality},  // outside the guide the world marches decide
      {false, 42, PathType::Enemy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + (c.inGuide ? " in the guide" : ""));
    DungeonMgr::B_INGUIDE = c.inGuide;
    Run("PathfindingMgr.NewPath(" + std::to_string(c.id) + ", {{x = 1, y = 1}, {x = 2, y = 2}})");
    EXPECT_EQ(StyleOf(c.id), c.style);
  }
}

}  // namespace
