// A march's life as the scripts drive it over the real asset cache: created, generated from
// the formation builder's records, ready and walking; into battle and out of it; its formation
// rebuilt when the unit count changes; soldiers lost in battle.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsIntegrationFixture.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "world/World.h"

namespace troops_integration_test {
namespace {

using orvessa::TroopsMgr;
using orvessa::World;

// Drives single marches through script calls and checks the node tree, the unit list and the
// recorded script calls after a few stepped frames. Generation spreads over frames, so a test
// steps until the march is ready before it reads units. Taking the recorded events or calls also
// empties them, so a test takes them just before the action whose output it compares. Weak handles
// gathered beforehand tell afterwards which objects were kept and which were replaced.
class TroopsIntegrationLifeTest : public TroopsIntegrationFixture {
 protected:
  // The live (neither dead nor empty) units of the march.
  static int LiveUnits(const orvessa::TroopsItem& march) {
    int live = 0;
    // The handle is tested before the state, so a unit whose object is gone counts as not live
    // instead of being dereferenced.
    for (const auto& unit : march.GetTroopsUnits()) live += unit && unit->ActivatedState() ? 1 : 0;
    return live;
  }
};

TEST_F(TroopsIntegrationLifeTest, ACreatedMarchGeneratesItsUnitsTellsItsScriptAndWalks) {
  // The fixture packs the bundles in its constructor, where a fatal assertion cannot be used, so
  // each test checks the result first.
  ASSERT_TRUE(packed_);
  // The default arms of 100 and 50 make 150 Infantry soldiers. That lies in the table's range 121
  // to 152, which gives two matrices, so five units and the hero are expected below.
  const std::shared_ptr<orvessa::TroopsItem> created =
      Create(7, "{path = {postions = {{x = 0, y = 0}, {x = 0, y = 2000}}}, startTime = " +
                    std::to_string(troops_item_assets_test::kNow) + "}");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(TakeEvents(), "19:7");
  EXPECT_FALSE(created->ReadyState()) << "the root template is still on its way";
  ASSERT_TRUE(StepUntilReady(*created));

  engine::SceneObject* root = created->ItemObj();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetName(), "troops_7");
  EXPECT_EQ(root->GetTransform()->GetParent(), manager_->TroopsRoot.Get());
  EXPECT_TRUE(root->ActiveSelf());
  // The hero on row 0, then the Infantry's two matrices (2 and 3 units) on row 1.
  EXPECT_EQ(UnitNames(*created),
            (std::vector<std::string>{"go_r0_c0_a0", "go_r1_c0_a1", "go_r1_c0_a2", "go_r1_c1_a3",
                                      "go_r1_c1_a4", "go_r1_c1_a5"}));
  for (const auto& unit : created->GetTroopsUnits()) {
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->GetSceneObject()->GetTransform()->GetParent()->GetSceneObject()->GetName(),
              "Units");
  }
  // The script hears of the whole march once, not once per unit; p2 is the pid from the creation
  // table.
  EXPECT_EQ(TakeCalls(), "Init 7 p2");
  EXPECT_EQ(InitRoot(), root);
  EXPECT_EQ(created->RowNumber(), 1);

  // Walking toward the second point.
  const engine::Vector3 end = World::Coord2Pos(0, 2000, 0);
  // Comparing distances before and after keeps the check independent of how far one frame carries
  // the march.
  const float before = engine::Vector3::Distance(root->GetTransform()->Position(), end);
  StepFrames(20);
  const float after = engine::Vector3::Distance(root->GetTransform()->Position(), end);
  EXPECT_LT(after, before);
  EXPECT_EQ(OtherErrors(), std::vector<std::string>{});
}

TEST_F(TroopsIntegrationLifeTest, BattleAndBackUnfoldsRedeploysHomesAndSwitchesTheEffects) {
  ASSERT_TRUE(packed_);
  const auto created = CreateReady(7);
  ASSERT_NE(created, nullptr);
  // Drops the "Init" of the generation, so that the empty text expected at the end proves no
  // second completion ran.
  TakeCalls();
  engine::SceneObject* root = created->ItemObj();
  auto node = [root](const char* path) {
    return root->GetTransform()->Find(path)->GetSceneObject();
  };
  // Taken in unit order while the march is still out of battle; the loop below pairs homes and
  // units by index.
  std::vector<engine::Vector3> homes;
  for (const auto& unit : created->GetTroopsUnits()) {
    homes.push_back(unit->GetSceneObject()->GetTransform()->LocalPosition());
  }
  const std::vector<engine::Ref<engine::SceneObject>> before = ObjectsOf(*created);

  struct Step {
    const char* what;
    std::string call;
    bool moveEffect;
    bool battleEffect;  // the foreign march's battle node (Battle2)
    orvessa::EnumTexSheetAnimType anim;
    bool atHome;  // the row-1 units stand at their formation places
  };
  // The order matters: the second step starts from the battle that the first one leaves behind.
  const Step steps[] = {
      {"into battle", "TroopsMgr.SetTroopsStatus(7, 1025)", false, true,
       orvessa::EnumTexSheetAnimType::Attack, false},
      {"back to walking", "TroopsMgr.UpdateTroopsData({id = 7, status = 4})", true, false,
       orvessa::EnumTexSheetAnimType::Walk, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Run(s.call);
    StepFrames(5);
    EXPECT_EQ(node("Name/MoveEffect")->ActiveSelf(), s.moveEffect);
    EXPECT_EQ(node("Name/Battle2")->ActiveSelf(), s.battleEffect);
    EXPECT_FALSE(node("Name/Battle1")->ActiveSelf()) << "the march is not the player's";
    // Collected over the units instead of expected for each one, because a battle formation may
    // leave some unit, such as the hero, at its old place.
    bool allHome = true;
    for (size_t i = 0; i < created->GetTroopsUnits().size(); ++i) {
      const auto& unit = created->GetTroopsUnits()[i];
      ASSERT_TRUE(unit);
      EXPECT_EQ(unit->currTexSheetAnim, s.anim) << i;
      const engine::Vector3 at = unit->GetSceneObject()->GetTransform()->LocalPosition();
      if (engine::Vector3::Distance(at, homes.at(i)) > 0.01f) allHome = false;
    }
    EXPECT_EQ(allHome, s.atHome);
  }
  // The same number of units after the battle: the redeploy kept them.
  EXPECT_EQ(ObjectsOf(*created), before);
  // Six units and the root. The handles are weak, so their equality alone would not show that the
  // objects still exist.
  EXPECT_EQ(LiveCount(before), 7);
  EXPECT_EQ(TakeCalls(), "");
}

TEST_F(TroopsIntegrationLifeTest, ARedeployWithAnotherUnitCountRebuildsTheUnitsAndGetsReadyAgain) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* what;
    std::string counts;  // the new soldier counts
    std::vector<std::string> units;
  };
  // Each list replaces the former counts, so a soldier left out of it is gone. 100 + 50 + 5 = 155
  // passes 152 and gives three matrices, 7 units and the hero; 100 alone gives one matrix, 3 units
  // and the hero. Both differ from the 6 units at the start, which forces the rebuild.
  const Case cases[] = {
      {"a soldier joins",
       "{{key = 11, value = 100}, {key = 12, value = 50}, {key = 13, value = 5}}",
       {"go_r0_c0_a0", "go_r1_c0_a1", "go_r1_c0_a2", "go_r1_c1_a3", "go_r1_c1_a4", "go_r1_c2_a5",
        "go_r1_c2_a6", "go_r1_c2_a7"}},
      {"a soldier leaves outside battle",
       "{{key = 11, value = 100}}",
       {"go_r0_c0_a0", "go_r1_c0_a1", "go_r1_c0_a2", "go_r1_c0_a3"}},
  };
  int64_t id = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++id;
    const auto created = CreateReady(id);
    ASSERT_NE(created, nullptr);
    TakeCalls();
    const std::vector<engine::Ref<engine::SceneObject>> old = ObjectsOf(*created);
    Run("TroopsMgr.UpdateTroopsSoldierData(" + std::to_string(id) + ", " + c.counts + ")");
    EXPECT_FALSE(created->ReadyState()) << "the new units are on their way";
    ASSERT_TRUE(StepUntilReady(*created));
    EXPECT_EQ(UnitNames(*created), c.units);
    // ObjectsOf puts the root last, so the one survivor of the seven handles must be old.back(),
    // as the next line checks.
    EXPECT_EQ(LiveCount(old), 1) << "the old unit objects went, the root stayed";
    EXPECT_EQ(created->ItemObj(), old.back().Get());
    EXPECT_EQ(LiveUnits(*created), static_cast<int>(c.units.size()));
    // The completion runs again, and with it the script's "Init".
    EXPECT_EQ(TakeCalls(), "Init " + std::to_string(id) + " p2");
  }
}

TEST_F(TroopsIntegrationLifeTest, LossesInBattleKillUnitsAndTheRowsBehindAFallenRowCloseUp) {
  ASSERT_TRUE(packed_);
  // The Cavalry's matrix of 3 units (10 soldiers each) on row 1, the Infantry's on row 2.
  const auto created =
      CreateReady(7,
                  "{arms = {arm(11, 100), {key = 21, value = 30, profession = 2, grade = 1}}, "
                  "totalSoldierNum = 130}");
  ASSERT_NE(created, nullptr);
  // The hero is unit 0, the Cavalry units 1 to 3 and the Infantry units 4 to 6; the indexes below
  // rely on this order.
  ASSERT_EQ(created->GetTroopsUnits().size(), 7u);
  // Battle has to come first: outside it, the same update rebuilds the formation, as the test
  // before this one shows.
  Run("TroopsMgr.SetTroopsStatus(7, 1025)");
  StepFrames(5);
  const auto& units = created->GetTroopsUnits();
  // Measured after the battle formation has had its frames, so that a later shift comes from the
  // losses and not from unfolding.
  const engine::Vector3 rearBefore = units[6]->GetSceneObject()->GetTransform()->LocalPosition();

  struct Loss {
    const char* what;
    std::string counts;
    std::vector<bool> dead;  // per unit
    bool rearClosedUp;
  };
  // The losses add up, as both rows act on the same march. Taking 10 from the 100 soldiers shared
  // by three Infantry units kills none, while leaving out soldier 21 empties the whole Cavalry
  // row.
  const Loss losses[] = {
      {"soldier 11 down to 90",
       "{{key = 11, value = 90}, {key = 21, value = 30}}",
       {false, false, false, false, false, false, false},
       false},
      {"the Cavalry gone",
       "{{key = 11, value = 90}}",
       {false, true, true, true, false, false, false},
       true},
  };
  for (const Loss& loss : losses) {
    SCOPED_TRACE(loss.what);
    Run("TroopsMgr.UpdateTroopsSoldierData(7, " + loss.counts + ")");
    StepFrames(5);
    ASSERT_EQ(units.size(), 7u) << "no unit leaves the list in battle";
    for (size_t i = 0; i < units.size(); ++i) EXPECT_EQ(units[i]->isDead, loss.dead[i]) << i;
    const engine::Vector3 rear = units[6]->GetSceneObject()->GetTransform()->LocalPosition();
    EXPECT_EQ(engine::Vector3::Distance(rear, rearBefore) > 0.5f, loss.rearClosedUp);
  }
  EXPECT_EQ(units[1]->UnitData()->soldierNum <= 0, true);
  EXPECT_TRUE(created->ReadyState());
}

}  // namespace
}  // namespace troops_integration_test
