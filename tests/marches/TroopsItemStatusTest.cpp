// A ready march's reactions to status changes: battle formation, redeploy, homing, the route
// line, the effects, death and the status animation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TroopsItemStatusFixture.h"
#include "marches/TroopsRunningHelper.h"

namespace troops_item_test {
namespace {

using orvessa::EnumTexSheetAnimType;
using ::testing::Each;

using TroopsItemStatusTest = TroopsItemStatusFixture;

// A hero (id 900) and two soldier units of soldier ids 11 and 12, as the formation builder
// lays out data with those soldiers: a redeploy finds the same number of units.
const std::vector<RecordSpec> kHeroAndTwoSoldiers = {
    {0, 0, 0, 0, 0}, {1, 0, 0, 11, 10}, {1, 1, 1, 12, 10}};

std::shared_ptr<orvessa::TroopsData> HeroAndTwoSoldiers(int64_t id, int32_t status) {
  auto data = TroopsItemStatusFixture::MakeTroopsData(id, status, 0.0f, {{1, 11, 10}, {1, 12, 10}});
  data->bossList->push_back(900);
  return data;
}

// As many units as the formation builder lays out for that data with one matrix per profession:
// the hero and a matrix of three units, each with a share of 6.
const std::vector<RecordSpec> kHeroAndOneMatrix = {
    {0, 0, 0, 0, 0}, {1, 0, 0, 12, 6}, {1, 0, 1, 12, 6}, {1, 0, 2, 11, 6}};
const std::string kOneMatrixPerInfantryRow = formation_table_support::FixedRow(1, 1, -1, 1, 1);

const std::vector<engine::Vector3> kTwoPoints = {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}};

// Both battle statuses: no unfold and no redeploy, the units keep their places and objects; the
// march stands (1025 is no walking status), so its route line goes; the units play Attack.
TEST_F(TroopsItemStatusTest, FromOneBattleStatusToTheOtherTheFormationStays) {
  auto march = MakeMarch(41, HeroAndTwoSoldiers(41, 1028), kHeroAndTwoSoldiers);
  lines_->NewPathByTroops(41, kTwoPoints, orvessa::UnitType::Troop);
  ASSERT_TRUE(lines_->IsExistPath(41));
  const auto units = march->troopsUnits;
  const auto places = UnitPlaces(*march);

  SetGlobal("march", march);
  Run("march:ChangedStatus(1025, false)");

  EXPECT_EQ(march->troopsData()->status, 1025);
  EXPECT_EQ(march->troopsUnits, units);
  EXPECT_EQ(UnitPlaces(*march), places);
  EXPECT_FALSE(lines_->IsExistPath(41));
  EXPECT_THAT(UnitAnims(*march), Each(EnumTexSheetAnimType::Attack));
  EXPECT_FALSE(NodeShown(march->mapBiologyNodeHelper->nodeMoveEffect));
  EXPECT_TRUE(NodeShown(march->mapBiologyNodeHelper->nodeBattleEffect1));
  EXPECT_FALSE(NodeShown(march->mapBiologyNodeHelper->nodeBattleEffect2));
  Run("march = nil");
}

// Leaving battle: the layout has as many units as live ones, so the units stay; they walk home
// for the march's direction, the move effect shows at scale 1, the battle effects hide and the
// walk along the two path points resumes (its route line is drawn again).
TEST_F(TroopsItemStatusTest, LeavingBattleWalksTheUnitsHomeAndResumesThePath) {
  LoadFormationRows(kOneMatrixPerInfantryRow);
  auto march = MakeMarch(42, HeroAndTwoSoldiers(42, 1025), kHeroAndOneMatrix);
  march->pathPoints = kTwoPoints;
  march->mapBiologyNodeHelper->nodeBattleEffect1->SetActive(true);
  for (const auto& unit : march->troopsUnits) {
    unit->GetTransform()->SetLocalPosition({5.0f, 0.0f, 5.0f});
  }
  const auto units = march->troopsUnits;

  march->ChangedStatus(4, false);

  EXPECT_EQ(march->troopsUnits, units);
  for (size_t i = 0; i < units.size(); ++i) {
    ExpectNear(units[i]->GetTransform()->LocalPosition(), HomeOf(kHeroAndOneMatrix[i]),
               "home place");
  }
  const auto& nodes = *march->mapBiologyNodeHelper;
  EXPECT_TRUE(NodeShown(nodes.nodeMoveEffect));
  EXPECT_EQ(nodes.nodeMoveEffect->GetTransform()->LocalScale(), engine::Vector3::One());
  EXPECT_FALSE(NodeShown(nodes.nodeBattleEffect1));
  EXPECT_FALSE(NodeShown(nodes.nodeBattleEffect2));
  EXPECT_TRUE(lines_->IsExistPath(42));
  EXPECT_THAT(UnitAnims(*march), Each(EnumTexSheetAnimType::Walk));
}

// Entering battle spreads the soldier rows to their battle places; the hero stays. The
// soldiers at the unfold are counted.
TEST_F(TroopsItemStatusTest, EnteringBattleSpreadsTheSoldierRows) {
  auto march = MakeMarch(43, HeroAndTwoSoldiers(43, 4), kHeroAndTwoSoldiers);
  march->ChangedStatus(1025, false);

  const int32_t columns = march->GetOneRowColumnNum(1);
  EXPECT_EQ(columns, 1);
  ExpectNear(march->troopsUnits[0]->GetTransform()->LocalPosition(), HomeOf(kHeroAndTwoSoldiers[0]),
             "hero");
  for (size_t i = 1; i < march->troopsUnits.size(); ++i) {
    orvessa::TroopsUnit* unit = march->troopsUnits[i].Get();
    ExpectNear(unit->GetTransform()->LocalPosition(),
               orvessa::TroopsRunningHelper::GetFormationPosition(march->troopsData().get(), unit,
                                                                  columns),
               "battle place");
  }
  EXPECT_EQ(march->recordSoliderNumWhenUnfold, 20);
  EXPECT_THAT(UnitAnims(*march), Each(EnumTexSheetAnimType::Attack));
}

// The same status again with isInit runs the whole reaction (effects, path walk, animation)
// without unfold or redeploy; without isInit only the animation plays.
TEST_F(TroopsItemStatusTest, TheSameStatusReactsFullyOnlyWhenInitialising) {
  struct Case {
    bool isInit;
    bool reacts;
  };
  for (const Case& c : std::vector<Case>{{true, true}, {false, false}}) {
    const int64_t id = c.isInit ? 44 : 45;
    auto march = MakeMarch(id, HeroAndTwoSoldiers(id, 4), kHeroAndTwoSoldiers);
    march->pathPoints = kTwoPoints;
    march->mapBiologyNodeHelper->nodeMoveEffect->SetActive(false);
    const auto places = UnitPlaces(*march);
    march->ChangedStatus(4, c.isInit);
    EXPECT_EQ(UnitPlaces(*march), places) << c.isInit;
    EXPECT_EQ(NodeShown(march->mapBiologyNodeHelper->nodeMoveEffect), c.reacts) << c.isInit;
    EXPECT_EQ(lines_->IsExistPath(id), c.reacts) << c.isInit;
    EXPECT_THAT(UnitAnims(*march), Each(EnumTexSheetAnimType::Walk)) << c.isInit;
  }
}

// Death: the soldier units go at once, the soldier map empties, the move effect shows and the
// hero plays Walk; a later turn only sets the direction and turns at once.
TEST_F(TroopsItemStatusTest, DeathLeavesTheHeroAloneAndTurnsAtOnce) {
  const std::vector<RecordSpec> records = {{0, 1, 0, 0, 0}, {1, 0, 0, 11, 10}, {2, 0, 0, 12, 10}};
  auto march = MakeMarch(46, HeroAndTwoSoldiers(46, 4), records);
  orvessa::TroopsUnit* hero = march->troopsUnits[0].Get();

  SetGlobal("march", march);
  Run("march:ChangedStatus(8, false)");

  ASSERT_EQ(march->troopsUnits.size(), 1u);
  EXPECT_EQ(march->troopsUnits[0].Get(), hero);
  EXPECT_EQ(march->troopsData()->GetAllNum(), 0);
  EXPECT_EQ(march->troopsData()->totalSoldierNum, 0);
  EXPECT_TRUE(NodeShown(march->mapBiologyNodeHelper->nodeMoveEffect));
  EXPECT_EQ(hero->currTexSheetAnim, EnumTexSheetAnimType::Walk);

  Run("march:TurnTo(90, true)");
  EXPECT_FLOAT_EQ(march->troopsData()->direction, 90.0f);
  EXPECT_FLOAT_EQ(march->troopsData()->wantDirection, 0.0f);
  // (1, 0, 0) turned by 90 degrees, at once.
  ExpectNear(hero->GetTransform()->LocalPosition(), {0.0f, 0.0f, -1.0f}, "hero turned");
  Run("march = nil");
}

// Leaving a building shows the march again.
TEST_F(TroopsItemStatusTest, LeavingABuildingShowsTheMarch) {
  auto march = MakeMarch(47, HeroAndTwoSoldiers(47, 2050), kHeroAndTwoSoldiers);
  march->itemObj->SetActive(false);
  march->ChangedStatus(1, false);
  EXPECT_TRUE(march->itemObj->ActiveSelf());
}

// The status animation table, by script; -1 plays the data's status, and nothing plays while the
// march waits for its delayed destruction.
TEST_F(TroopsItemStatusTest, PlayAnimByStatusFollowsTheAnimationTable) {
  auto march = MakeMarch(48, HeroAndTwoSoldiers(48, 1025), kHeroAndTwoSoldiers);
  SetGlobal("march", march);
  struct Case {
    int32_t status;
    EnumTexSheetAnimType anim;
  };
  for (const Case& c : std::vector<Case>{{4, EnumTexSheetAnimType::Walk},
                                         {8, EnumTexSheetAnimType::Walk},
                                         {1025, EnumTexSheetAnimType::Attack},
                                         {1028, EnumTexSheetAnimType::Attack},
                                         {3074, EnumTexSheetAnimType::Attack},
                                         {16388, EnumTexSheetAnimType::Walk},
                                         {24580, EnumTexSheetAnimType::Walk},
                                         {25604, EnumTexSheetAnimType::Attack},
                                         {1, EnumTexSheetAnimType::Idle},
                                         {2050, EnumTexSheetAnimType::Idle},
                                         {-1, EnumTexSheetAnimType::Attack}}) {
    Run("march:PlayAnimByStatus(" + std::to_string(c.status) + ")");
    EXPECT_THAT(UnitAnims(*march), Each(c.anim)) << c.status;
  }
  march->SetIsDelayDestory(true);
  Run("march:PlayAnimByStatus(4)");
  EXPECT_THAT(UnitAnims(*march), Each(EnumTexSheetAnimType::Attack));
  // The creature's form with its force flag is reached too.
  Run("march:PlayAnimByStatus(4, true)");
  EXPECT_THAT(UnitAnims(*march), Each(EnumTexSheetAnimType::Walk));
  Run("march = nil");
}

// Any status change clears the delayed-destruction hold.
TEST_F(TroopsItemStatusTest, AStatusChangeClearsTheDelayedDestructionHold) {
  auto march = MakeMarch(49, HeroAndTwoSoldiers(49, 4), kHeroAndTwoSoldiers);
  march->SetIsDelayDestory(true);
  march->ChangedStatus(4, false);
  EXPECT_FALSE(march->IsDelayDestory());
}

// The own player's march shows the first battle effect, another player's the second, each
// placed at the skill-effect offset turned by the direction and facing it.
TEST_F(TroopsItemStatusTest, TheBattleEffectDependsOnTheOwner) {
  manager_->PID = "me";
  orvessa::TroopsMgr::NormalSkillEffectOffest = {0.0f, 0.0f, 2.0f};
  struct Case {
    const char* pid;
    bool first;
  };
  int64_t id = 50;
  for (const Case& c : std::vector<Case>{{"me", true}, {"other", false}}) {
    auto data = HeroAndTwoSoldiers(id, 4);
    data->pid = c.pid;
    data->direction = 90.0f;
    auto march = MakeMarch(id++, data, kHeroAndTwoSoldiers);
    march->ChangedStatus(1028, false);
    const auto& nodes = *march->mapBiologyNodeHelper;
    const auto& shown = c.first ? nodes.nodeBattleEffect1 : nodes.nodeBattleEffect2;
    const auto& hidden = c.first ? nodes.nodeBattleEffect2 : nodes.nodeBattleEffect1;
    EXPECT_TRUE(NodeShown(shown)) << c.pid;
    EXPECT_FALSE(NodeShown(hidden)) << c.pid;
    ExpectNear(shown->GetTransform()->LocalPosition(), {2.0f, 0.0f, 0.0f}, c.pid);
    EXPECT_NEAR(shown->GetTransform()->EulerAngles().y, 90.0f, 1e-3f) << c.pid;
  }
}

// The move effect trails the last shown row along the heading and faces across it; a turn alone
// leaves it at the configured scale, showing it sets scale 1.
TEST_F(TroopsItemStatusTest, TheMoveEffectTrailsTheLastRowAlongTheHeading) {
  orvessa::TroopsMgr::MoveEffectUnitOffestZ[1] = 3.0f;
  orvessa::TroopsMgr::TroopMoveEffectScale = 2.0f;
  auto march = MakeMarch(52, HeroAndTwoSoldiers(52, 4), kHeroAndTwoSoldiers);
  march->troopsData()->direction = 450.0f;
  march->SetMoveEffectDire();
  const auto* node = march->mapBiologyNodeHelper->nodeMoveEffect->GetTransform();
  ExpectNear(node->LocalPosition(), {-3.0f, 0.0f, 0.0f}, "behind the row at 90 degrees");
  EXPECT_NEAR(node->EulerAngles().y, 180.0f, 1e-3f);
  ExpectNear(node->LocalScale(), {2.0f, 2.0f, 2.0f}, "configured scale");
  march->SetMoveEffectActive(16388);
  ExpectNear(node->LocalScale(), engine::Vector3::One(), "shown");
  march->SetMoveEffectActive(1028);
  EXPECT_FALSE(NodeShown(march->mapBiologyNodeHelper->nodeMoveEffect));
}

// A redeploy whose layout differs in size from the live units rebuilds them: the old unit
// objects go and the new records are made into units (RowNumber and MatrixNumber follow the new
// layout: rows 1 and 2 of one matrix, one profession). Needs the march's unit creation.
TEST_F(TroopsItemStatusTest, ARedeployWithADifferentUnitCountRebuildsTheUnits) {
  LoadFormationRows(formation_table_support::FixedRow(1, 1, -1, 1, 2));
  auto march = MakeMarch(53, HeroAndTwoSoldiers(53, 4), kHeroAndTwoSoldiers);
  const auto oldUnits = march->troopsUnits;
  SetGlobal("march", march);
  Run("march:Redeploy({[1] = {[11] = 40, [12] = 30, [13] = 20, [14] = 10}})");

  EXPECT_EQ(march->troopsData()->GetAllNum(), 100);
  for (const auto& unit : oldUnits) EXPECT_FALSE(unit && unit->m_root) << "old unit kept";
  EXPECT_EQ(march->RowNumber(), 2);
  EXPECT_EQ(march->MatrixNumber(), 1);
  Run("march = nil");
}

// A kingdom buff shows and hides on its node.
TEST_F(TroopsItemStatusTest, TheKingdomBuffEffectFollowsTheFlag) {
  auto march = MakeMarch(54, HeroAndTwoSoldiers(54, 4), kHeroAndTwoSoldiers);
  SetGlobal("march", march);
  for (const bool active : {true, false}) {
    Run(std::string("march:SetKingdomBuffEffectActive(") + (active ? "true" : "false") + ")");
    EXPECT_EQ(NodeShown(march->mapBiologyNodeHelper->noedKingdomBuffEffect), active);
  }
  Run("march = nil");
}

// A march that is not ready (its units still loading) or has lost its data ignores every status
// reaction except clearing the hold.
TEST_F(TroopsItemStatusTest, AMarchNotReadyIgnoresTheReactions) {
  auto march = MakeMarch(55, HeroAndTwoSoldiers(55, 4), kHeroAndTwoSoldiers);
  march->loadPrefabOver = false;
  const auto places = UnitPlaces(*march);
  march->ChangedStatus(1025, false);
  march->TurnTo(180.0f, true);
  march->Homing(nullptr, false);
  march->OnDead();
  EXPECT_EQ(UnitPlaces(*march), places);
  EXPECT_EQ(march->troopsUnits.size(), 3u);
  EXPECT_THAT(UnitAnims(*march), Each(EnumTexSheetAnimType::TypeNum));
  EXPECT_EQ(march->GetOneRowColumnNum(1), 0);

  march->DelayShiftDestroyOver();  // the data goes
  march->SetIsDelayDestory(true);
  march->ChangedStatus(8, true);
  EXPECT_FALSE(march->IsDelayDestory());
  EXPECT_EQ(march->troopsUnits.size(), 3u);
}

}  // namespace
}  // namespace troops_item_test
