// The unit monster's reaction to status changes over the real asset cache: the units'
// animation, the move and battle effects, stopping, and the turn after the units arrive.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestUnitMonsters.h"
#include "WorldMonsterFixture.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsMgr.h"

namespace {

using orvessa::EnumTexSheetAnimType;
using world_monster_test::TestMonster;

class ProceduralMonsterStatusTest : public world_monster_test::WorldMonsterFixture {
 protected:
  // A ready monster of the status (and further table fields), built at the current level.
  std::shared_ptr<TestMonster> Ready(int32_t status, const std::string& extra = "") {
    auto monster = std::make_shared<TestMonster>();
    monster->SetMonsterData(
        21, MonsterTable("MonsterModel", "status = " + std::to_string(status) + ", " + extra),
        script_);
    Generate(*monster);
    EXPECT_TRUE(monster->ReadyState());
    return monster;
  }
  static EnumTexSheetAnimType AnimOf(const TestMonster& monster) {
    return monster.Units().front()->tsAnimBehaviour->CurAnimType();
  }
};

// Each status's animation and effects: a dying monster walks with its move effect; the battle
// statuses attack (the rally battle only shows its effect); the monster's player id is never the
// own one, so the others' battle effect shows.
TEST_F(ProceduralMonsterStatusTest, StatusesChooseAnimationAndEffects) {
  ASSERT_TRUE(packed_);
  struct Case {
    int32_t status;
    EnumTexSheetAnimType anim;
    bool move;
    bool battle;
  };
  const Case cases[] = {
      {1, EnumTexSheetAnimType::Idle, false, false},
      {4, EnumTexSheetAnimType::Walk, true, false},
      {8, EnumTexSheetAnimType::Walk, true, false},
      {1025, EnumTexSheetAnimType::Attack, false, true},
      {1028, EnumTexSheetAnimType::Attack, false, true},
      {16388, EnumTexSheetAnimType::Walk, true, false},
      {24580, EnumTexSheetAnimType::Walk, true, false},
      {25604, EnumTexSheetAnimType::Idle, false, true},
      {4098, EnumTexSheetAnimType::Idle, false, false},
  };
  auto monster = Ready(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    monster->ChangedStatus(c.status, false);
    EXPECT_EQ(monster->troopsData()->status, c.status);
    EXPECT_EQ(AnimOf(*monster), c.anim);
    EXPECT_EQ(monster->moveEffect->ActiveSelf(), c.move);
    EXPECT_EQ(monster->battleEffect2->ActiveSelf(), c.battle);
    EXPECT_FALSE(monster->battleEffect1->ActiveSelf());
  }
}

// The same status again changes nothing unless it is an initial one.
TEST_F(ProceduralMonsterStatusTest, AnEqualStatusIsIgnoredUnlessInitial) {
  ASSERT_TRUE(packed_);
  auto monster = Ready(4);
  ASSERT_TRUE(monster->moveEffect->ActiveSelf());
  monster->moveEffect->SetActive(false);
  monster->ChangedStatus(4, false);
  EXPECT_FALSE(monster->moveEffect->ActiveSelf());
  monster->ChangedStatus(4, true);
  EXPECT_TRUE(monster->moveEffect->ActiveSelf());
}

// Entering a battle status from outside one stops the walking mover; one battle status after
// another does not.
TEST_F(ProceduralMonsterStatusTest, EnteringBattleStopsTheWalk) {
  ASSERT_TRUE(packed_);
  struct Case {
    int32_t from;
    int32_t to;
    bool stops;
  };
  for (const Case c : {Case{4, 1025, true}, Case{1, 1028, true}, Case{1028, 1025, false},
                       Case{1025, 25604, false}}) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    auto monster = Ready(c.from);
    ASSERT_NE(monster->mboScript.Get(), nullptr);
    monster->mboScript->IsMove = true;
    monster->ChangedStatus(c.to, false);
    EXPECT_EQ(monster->mboScript->IsMove, !c.stops);
    monster->DestroyMainObj(false);
  }
}

// The move effect stands behind the units by the configured bucket of their count, turned a
// quarter past the direction (a full turn counts as none), at the configured scale.
TEST_F(ProceduralMonsterStatusTest, TheMoveEffectOffsetFollowsTheUnitCount) {
  ASSERT_TRUE(packed_);
  orvessa::TroopsMgr::MoveEffectUnitOffestZ_Monster = {{5, 1.5f}, {10, 3.0f}};
  orvessa::TroopsMgr::MonsterMoveEffectScale = 2.0f;
  struct Case {
    size_t units;
    float offset;
  };
  const Case cases[] = {{0, 1.5f}, {4, 1.5f}, {5, 3.0f}, {9, 3.0f}, {10, 0.0f}, {12, 0.0f}};
  auto monster = Ready(4, "direction = 360");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    monster->ResizeUnits(c.units);
    monster->SetMoveEffectActive(4);
    engine::Transform* effect = monster->moveEffect->GetTransform();
    EXPECT_NEAR(effect->LocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(effect->LocalPosition().z, -c.offset, 1e-4f);
    EXPECT_NEAR(effect->Rotation().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(effect->LocalScale().x, 2.0f);
  }
}

// Once the units are there the monster turns at once to its direction, except for 0 and 360
// (at level 1, where the fade step turns nothing itself).
TEST_F(ProceduralMonsterStatusTest, OnlyARealDirectionTurnsOnArrival) {
  ASSERT_TRUE(packed_);
  ZoomTo(1);
  struct Case {
    int32_t direction;
    float turned;
  };
  for (const Case c : {Case{0, 0.0f}, Case{360, 0.0f}, Case{90, 90.0f}}) {
    SCOPED_TRACE(c.direction);
    auto monster = Ready(1, "direction = " + std::to_string(c.direction));
    EXPECT_FLOAT_EQ(monster->LastTurn(), c.turned);
    monster->DestroyMainObj(false);
  }
}

// An attack on a ready monster that stands keeps the target and plays the status's animation;
// a walking one ignores it.
TEST_F(ProceduralMonsterStatusTest, AttackKeepsTheTargetOnlyWhileStanding) {
  ASSERT_TRUE(packed_);
  auto monster = Ready(1025);
  monster->Attack(77, "city");
  EXPECT_EQ(monster->targetID, 77);
  EXPECT_EQ(monster->targetType, "");
  monster->mboScript->IsMove = true;
  monster->Attack(78, "city");
  EXPECT_EQ(monster->targetID, 77);
}

}  // namespace
