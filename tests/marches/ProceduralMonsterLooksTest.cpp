// The unit monster over the real asset cache: its set-up from a script table, the template by
// zoom level, the loads of icon and model, the units of the layout and the teardown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldMonsterFixture.h"
#include "marches/ProceduralMonster.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "support/LogCapture.h"
#include "world/ElementTag.h"
#include "world/World.h"

namespace {

using world_monster_test::WorldMonsterFixture;

// The monster with its protected state in view.
class TestMonster : public orvessa::ProceduralMonster {
 public:
  const std::string& Prefab() const { return _prefab; }
  bool NeedUpdate() const { return _needUpdate; }
  bool IsDestroyed() const { return _isDestroy; }
  engine::SceneObject* Icon() const { return _mainObj.Get(); }
  engine::SceneObject* Model() const { return itemObj.Get(); }
  engine::Transform* Tran() const { return itemTran.Get(); }
  const std::vector<engine::Ref<orvessa::TroopsUnit>>& Units() const { return troopsUnits; }
  int64_t Id() const { return _id; }
};

class ProceduralMonsterLooksTest : public WorldMonsterFixture {
 protected:
  // A monster filled from a table with the model template and extra fields.
  std::shared_ptr<TestMonster> Make(int64_t id, const std::string& model = "MonsterModel",
                                    const std::string& extra = "",
                                    const lua::LuaTable* script = nullptr) {
    auto monster = std::make_shared<TestMonster>();
    monster->SetMonsterData(id, MonsterTable(model, extra), script ? *script : script_);
    return monster;
  }
  std::vector<std::string> UnitNames(const TestMonster& monster) {
    std::vector<std::string> names;
    for (const auto& unit : monster.Units()) names.push_back(unit->GetSceneObject()->GetName());
    return names;
  }
};

// At zoom level 0 the model arrives named for the id under the march root, tagged for taps, with
// its effects and one unit per layout entry (an empty entry builds none), and the script hears
// "Init" once.
TEST_F(ProceduralMonsterLooksTest, TheModelArrivesWithItsUnitsAndTellsTheScript) {
  ASSERT_TRUE(packed_);
  testing_support::LogCapture log;
  auto monster = Make(7);
  EXPECT_TRUE(monster->NeedUpdate());
  EXPECT_EQ(monster->Prefab(), "MonsterModel");
  Generate(*monster);

  EXPECT_EQ(log.Errors(), std::vector<std::string>());
  ASSERT_NE(monster->Model(), nullptr) << monster->ToString();
  EXPECT_EQ(monster->Units().size(), 2u);
  ASSERT_TRUE(monster->ReadyState());
  engine::SceneObject* model = monster->Model();
  EXPECT_EQ(model->GetName(), "Monster_7");
  EXPECT_EQ(model->GetTransform()->GetParent(), troopsRoot_->GetTransform());
  auto* tag = model->GetComponentInChildren<orvessa::ElementTag>(true);
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->ID(), 7);
  EXPECT_EQ(tag->ElementType(), orvessa::ElementTagType::Monster);
  EXPECT_EQ(monster->moveEffect->GetName(), "Move");
  EXPECT_EQ(monster->battleEffect2->GetName(), "Battle2");
  EXPECT_EQ(UnitNames(*monster), (std::vector<std::string>{"mtu_1_2_101", "mtu_2.5_1_200001"}));
  EXPECT_EQ(monster->Units()[0]->GetTransform()->GetParent(), monster->Tran());
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Init 7 Monster_7 0"}));
  EXPECT_FALSE(monster->NeedUpdate());
}

}  // namespace
