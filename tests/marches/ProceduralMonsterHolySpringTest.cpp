// The holy-spring monster over the real asset cache: the unit monster with its own scene parts
// and template rules.
#include "marches/ProceduralMonsterHolySpring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WorldMonsterFixture.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/components/ItemContainer.h"

namespace {

class HolySpring : public orvessa::ProceduralMonsterHolySpring {
 public:
  engine::Transform* Tran() const { return itemTran.Get(); }
  size_t UnitCount() const { return troopsUnits.size(); }
  engine::Transform* FirstUnit() const { return troopsUnits.front()->GetTransform(); }
};

using ProceduralMonsterHolySpringTest = world_monster_test::WorldMonsterFixture;

// The model gains "MonsterObj" for the units and a "RuneNode" (tagged "Dummy") with an item
// container; for monster type 5 even a small view id takes the march manager's unit template.
TEST_F(ProceduralMonsterHolySpringTest, TheModelGetsItsPartsAndUnitsGoUnderMonsterObj) {
  ASSERT_TRUE(packed_);
  struct Case {
    int32_t monsterType;
    bool bigFirstUnit;
  };
  for (const Case c : {Case{5, true}, Case{2, false}}) {
    SCOPED_TRACE(c.monsterType);
    auto monster = std::make_shared<HolySpring>();
    monster->SetMonsterData(
        31, MonsterTable("MonsterModel", "monsterType = " + std::to_string(c.monsterType)),
        script_);
    Generate(*monster);
    ASSERT_TRUE(monster->ReadyState());
    engine::Transform* unitNode = monster->Tran()->Find("MonsterObj");
    ASSERT_NE(unitNode, nullptr);
    EXPECT_EQ(monster->UnitCount(), 2u);
    EXPECT_EQ(monster->FirstUnit()->GetParent(), unitNode);
    EXPECT_EQ(monster->FirstUnit()->Find("Big") != nullptr, c.bigFirstUnit);
    engine::Transform* rune = monster->Tran()->Find("RuneNode");
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->GetSceneObject()->GetTag(), "Dummy");
    EXPECT_NE(rune->GetSceneObject()->GetComponent<orvessa::ItemContainer>(), nullptr);
    monster->DestroyMainObj(false);
  }
}

}  // namespace
