// A ready march turning: the direction rule and its tolerance, turns in and out of battle,
// formation actions and the farthest-unit animation rule.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TroopsItemStatusFixture.h"
#include "marches/TroopsRunningHelper.h"

namespace troops_item_test {
namespace {

using orvessa::EnumTexSheetAnimType;
using ::testing::Each;

using TroopsItemTurnTest = TroopsItemStatusFixture;

const std::vector<RecordSpec> kTurnRecords = {
    {0, 0, 0, 0, 0}, {1, 0, 0, 11, 10}, {1, 1, 1, 12, 10}};

// The offset (x, z) turned by a heading as the units turn their home places.
engine::Vector3 Turned(const engine::Vector3& offset, float degrees) {
  const float radians = degrees * 3.1415927f / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(-radians);
  return {c * offset.x - s * offset.z, 0.0f, s * offset.x + c * offset.z};
}

// A direction at or below 0 counts as 0, past a full turn keeps its remainder; a direction
// within 1 degree of the data's or of the last turn is refused, as is one that is no number.
TEST_F(TroopsItemTurnTest, TurnToNormalisesAndRefusesTheSameDirection) {
  struct Case {
    float from;
    float asked;
    float expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  int64_t id = 60;
  for (const Case& c : std::vector<Case>{{180.0f, -30.0f, 0.0f},
                                         {180.0f, 450.0f, 90.0f},
                                         {180.0f, 720.0f, 0.0f},
                                         {90.0f, 90.5f, 90.0f},
                                         {90.0f, nan, 90.0f},
                                         {90.0f, std::numeric_limits<float>::infinity(), 90.0f}}) {
    auto march = MakeMarch(id, MakeTroopsData(id, 4), kTurnRecords);
    ++id;
    march->TurnTo(c.from, true);
    SetGlobal("march", march);
    state_.SetGlobal("asked", lua::Value(static_cast<double>(c.asked)));
    Run("march:TurnTo(asked, true)");
    EXPECT_FLOAT_EQ(march->troopsData()->direction, c.expected) << c.asked;
    ExpectNear(march->troopsUnits[2]->GetTransform()->LocalPosition(),
               Turned(HomeOf(kTurnRecords[2]), c.expected), "unit turned");
  }
  Run("march = nil");
}

// A refused turn says so in the creature debug log.
TEST_F(TroopsItemTurnTest, ARefusedTurnIsLogged) {
  orvessa::MapBiology::BattleLog = 1;
  auto march = MakeMarch(70, MakeTroopsData(70, 4), kTurnRecords);
  march->TurnTo(0.5f, true);
  EXPECT_TRUE(log_.Contains("TurnTo fail same dire: dire: 0.5"));
}

// A turn and the animation a march plays write their debug lines only while the creature
// debug log is on.
TEST_F(TroopsItemTurnTest, TurnsAndAnimationsAreLoggedOnlyWhileTheDebugLogIsOn) {
  auto march = MakeMarch(76, MakeTroopsData(76, 4), kTurnRecords);
  for (const int32_t level : {1, 0}) {
    SCOPED_TRACE(level);
    orvessa::MapBiology::BattleLog = level;
    log_.Clear();
    march->TurnTo(level == 1 ? 90.0f : 180.0f, true);
    march->PlayAnimByAnimType(EnumTexSheetAnimType::Attack, true);
    EXPECT_EQ(log_.Contains("TurnTo: IS_PURSE_BATTLE"), level == 1);
    EXPECT_EQ(log_.Contains("PlayAnimByAnimType: animType:"), level == 1);
  }
}

// In battle the units turn to their battle places for the new direction.
TEST_F(TroopsItemTurnTest, InBattleTheUnitsTurnToTheirBattlePlaces) {
  auto data = MakeTroopsData(71, 1025);
  data->bossList->push_back(900);
  auto march = MakeMarch(71, data, kTurnRecords);
  march->TurnTo(90.0f, true);
  for (const auto& unit : march->troopsUnits) {
    const engine::Vector3 place = orvessa::TroopsRunningHelper::GetFormationPositionNew(
        90.0f, unit.Get(), 1, march->GetOneRowColumnNum(unit->troopsUnitData->row));
    ExpectNear(unit->GetTransform()->LocalPosition(), place, "battle place");
  }
}

// Formation actions from the scripts: the animation on every unit, then TurnTo replays the last
// turn once, ShrinkAtking walks home and UnfoldAtking spreads the rows.
TEST_F(TroopsItemTurnTest, FormationActionsPlayThenMoveTheFormation) {
  auto march = MakeMarch(72, MakeTroopsData(72, 4), kTurnRecords);
  SetGlobal("march", march);
  march->TurnTo(90.0f, true);
  for (const auto& unit : march->troopsUnits) {
    unit->GetTransform()->SetLocalPosition({5.0f, 0.0f, 5.0f});
  }
  Run("march:FormationAction(EnumTexSheetAnimType.Attack, TroopsFormationStatus.TurnTo)");
  EXPECT_THAT(UnitAnims(*march), Each(EnumTexSheetAnimType::Attack));
  ExpectNear(march->troopsUnits[1]->GetTransform()->LocalPosition(),
             Turned(HomeOf(kTurnRecords[1]), 90.0f), "replayed turn");

  // The memory was spent: a second TurnTo action moves nothing.
  march->troopsUnits[1]->GetTransform()->SetLocalPosition({5.0f, 0.0f, 5.0f});
  Run("march:FormationAction(EnumTexSheetAnimType.Idle, TroopsFormationStatus.TurnTo)");
  ExpectNear(march->troopsUnits[1]->GetTransform()->LocalPosition(), {5.0f, 0.0f, 5.0f},
             "no second replay");
  EXPECT_THAT(UnitAnims(*march), Each(EnumTexSheetAnimType::Idle));

  Run("march:FormationAction(EnumTexSheetAnimType.Walk, TroopsFormationStatus.ShrinkAtking)");
  ExpectNear(march->troopsUnits[1]->GetTransform()->LocalPosition(),
             Turned(HomeOf(kTurnRecords[1]), 90.0f), "home");

  Run("march:FormationAction(EnumTexSheetAnimType.Attack, TroopsFormationStatus.UnfoldAtking)");
  orvessa::TroopsUnit* soldier = march->troopsUnits[1].Get();
  ExpectNear(soldier->GetTransform()->LocalPosition(),
             orvessa::TroopsRunningHelper::GetFormationPosition(march->troopsData().get(), soldier,
                                                                march->GetOneRowColumnNum(1)),
             "unfolded");
  Run("march = nil");
}

// The march plays its status again when its farthest-moving unit arrives, not before.
TEST_F(TroopsItemTurnTest, TheFarthestUnitsArrivalPlaysTheStatus) {
  manager_->UnitMoveSpeed = 1.0f;
  auto march = MakeMarch(73, MakeTroopsData(73, 1025), kTurnRecords, true);
  march->troopsUnits[1]->GetTransform()->SetLocalPosition(HomeOf(kTurnRecords[1]) +
                                                          engine::Vector3(0.5f, 0.0f, 0.0f));
  march->troopsUnits[2]->GetTransform()->SetLocalPosition(HomeOf(kTurnRecords[2]) +
                                                          engine::Vector3(2.0f, 0.0f, 0.0f));
  march->Homing(nullptr, false);
  EXPECT_THAT(UnitAnims(*march), Each(EnumTexSheetAnimType::Walk));
  EXPECT_EQ(march->m_tempFormationIndex, 2);
  EXPECT_FLOAT_EQ(march->m_tempUnitMoveDist, 2.0f);

  StepFrames(40);  // 0.8 s: the nearer unit is home, the farther not
  ExpectNear(march->troopsUnits[1]->GetTransform()->LocalPosition(), HomeOf(kTurnRecords[1]),
             "near");
  EXPECT_THAT(UnitAnims(*march), Each(EnumTexSheetAnimType::Walk));

  StepFrames(70);
  ExpectNear(march->troopsUnits[2]->GetTransform()->LocalPosition(), HomeOf(kTurnRecords[2]),
             "far");
  EXPECT_THAT(UnitAnims(*march), Each(EnumTexSheetAnimType::Attack));
  EXPECT_EQ(march->m_tempFormationIndex, -1);
  EXPECT_FLOAT_EQ(march->m_tempUnitMoveDist, 0.0f);
}

// The counts the formation rules read: rows, columns of a row, live soldier units.
TEST_F(TroopsItemTurnTest, TheFormationCountsReadTheUnits) {
  auto march = MakeMarch(74, MakeTroopsData(74, 4),
                         {{0, 0, 0, 0, 0}, {1, 0, 0, 11, 5}, {1, 2, 2, 12, 5}, {3, 1, 1, 13, 5}});
  SetGlobal("march", march);
  EXPECT_EQ(Run("return march:GetRowNum()")[0].AsInteger(), 3);
  EXPECT_EQ(Run("return march:GetOneRowColumnNum(1)")[0].AsInteger(), 2);
  EXPECT_EQ(Run("return march:GetOneRowColumnNum(2)")[0].AsInteger(), 0);
  EXPECT_EQ(Run("return march:GetNotEmptyAndNotDeadArmyUnitCount()")[0].AsInteger(), 3);
  march->troopsUnits[1]->isDead = true;
  march->troopsUnits[2]->GetSceneObject()->SetActive(false);
  EXPECT_EQ(march->GetNotEmptyAndNotDeadArmyUnitCount(), 1);
  Run("march = nil");

  auto empty = MakeMarch(75, MakeTroopsData(75, 4), {});
  EXPECT_EQ(empty->GetRowNum(), 0);
}

}  // namespace
}  // namespace troops_item_test
