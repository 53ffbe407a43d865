// The unit monster over the real asset cache: its set-up from a script table, the template by
// zoom level, the loads of icon and model, the units of the layout and the teardown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestUnitMonsters.h"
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

using world_monster_test::TestMonster;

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

namespace {

// Far out the icon shows first (ready at once); zooming in swaps it for the model: the icon's
// "Destroy" (with the model reference, still none), then the model's "Init".
TEST_F(ProceduralMonsterLooksTest, ZoomingInSwapsTheIconForTheModel) {
  ASSERT_TRUE(packed_);
  ZoomTo(2);
  auto monster = Make(8);
  EXPECT_EQ(monster->Prefab(), "MonsterIcon");
  Generate(*monster);
  ASSERT_NE(monster->Icon(), nullptr);
  EXPECT_EQ(monster->Icon()->GetName(), "Monster_8");
  EXPECT_EQ(monster->PrefabState, 1);
  EXPECT_TRUE(monster->ReadyState());
  EXPECT_EQ(monster->Tran(), monster->Icon()->GetTransform());
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Init 8 Monster_8 2"}));

  ZoomTo(0);
  monster->CheckUpdatePrefabByLod(0);
  EXPECT_EQ(monster->Prefab(), "MonsterModel");
  EXPECT_TRUE(monster->NeedUpdate());
  Generate(*monster);
  EXPECT_EQ(monster->Icon(), nullptr);
  EXPECT_TRUE(monster->ReadyState());
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Destroy 8 nil 0", "Init 8 Monster_8 0"}));
}

// At a level beyond the held icon nothing is wanted: the monster asks for an update, and its
// next generation fades the icon out, tells the script and leaves the monster destroyed.
TEST_F(ProceduralMonsterLooksTest, ALevelBeyondTheHeldIconShowsNothing) {
  ASSERT_TRUE(packed_);
  // One monster never shown, one shown as the icon with the icon held at level 2.
  auto monster = Make(9, "MonsterModel", "iconHoldLod = 1");
  ZoomTo(2);
  auto shown = Make(10, "MonsterModel", "iconHoldLod = 2");
  Generate(*shown);
  ASSERT_NE(shown->Icon(), nullptr);
  TakeCalls();

  for (TestMonster* m : {monster.get(), shown.get()}) {
    SCOPED_TRACE(m->Id());
    m->SetIconHoldLodForTest(1);
    m->CheckUpdatePrefabByLod(2);
    EXPECT_EQ(m->Prefab(), "");
    EXPECT_TRUE(m->NeedUpdate());
    Generate(*m);
    EXPECT_TRUE(m->IsDestroyed());
    EXPECT_EQ(m->Icon(), nullptr);
    EXPECT_FALSE(m->ReadyState());
  }
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Destroy 10 nil 2"}));
}

// The layouts that never make the monster ready: the model shows, no unit is built, and the
// chosen warning says why.
TEST_F(ProceduralMonsterLooksTest, LayoutsWithoutUnitsNeverGetReady) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* name;
    const char* model;
    const char* extra;
    bool withConfig;
    const char* warning;
  };
  const Case cases[] = {
      {"no unit entries", "MonsterEmpty", "", true, nullptr},
      {"no layout component", "MonsterBare", "", true, "has no MonsterFormation"},
      {"no first entry for the guide", "MonsterEmpty", "guideMonsterId = 5", true,
       "no first unit for guideMonsterId 5"},
      {"no data.cfg in the script", "MonsterModel", "", false,
       "Notfound config in MonsterRerflsh 11 MonsterModel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    auto monster = Make(11, c.model, c.extra, c.withConfig ? nullptr : &bareScript_);
    Generate(*monster);
    ASSERT_NE(monster->Model(), nullptr);
    EXPECT_TRUE(monster->Units().empty());
    EXPECT_FALSE(monster->loadPrefabOver);
    EXPECT_FALSE(monster->ReadyState());
    if (c.warning) {
      EXPECT_EQ(log.CountContaining(c.warning), 1);
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>());
    monster->DestroyMainObj(false);
    TakeCalls();
  }
}

// A unit's template: the march manager's unit template from soldier id 200000 on, the sheet's
// below it (the guide monster's id takes the first entry).
TEST_F(ProceduralMonsterLooksTest, UnitTemplatesFollowTheViewId) {
  ASSERT_TRUE(packed_);
  struct Case {
    int32_t viewId;
    bool big;
  };
  for (const Case c : {Case{199999, false}, Case{200000, true}}) {
    SCOPED_TRACE(c.viewId);
    auto monster = Make(12, "MonsterModel", "guideMonsterId = " + std::to_string(c.viewId));
    Generate(*monster);
    ASSERT_TRUE(monster->ReadyState());
    engine::Transform* first = monster->Units()[0]->GetTransform();
    EXPECT_EQ(first->GetSceneObject()->GetName(), "mtu_1_2_" + std::to_string(c.viewId));
    EXPECT_EQ(first->Find("Big") != nullptr, c.big);
    monster->DestroyMainObj(false);
  }
}

// Leaving the view takes the model down at once (the script's "Destroy" with the model, the
// line for a test monster); coming back asks for generation again.
TEST_F(ProceduralMonsterLooksTest, LeavingTheViewDestroysTheLooks) {
  ASSERT_TRUE(packed_);
  orvessa::World::TestMonsters = {13};
  auto monster = Make(13);
  Generate(*monster);
  ASSERT_TRUE(monster->ReadyState());
  TakeCalls();
  testing_support::LogCapture log;
  monster->ChangeInSight(false);
  EXPECT_EQ(monster->Model(), nullptr);
  EXPECT_EQ(monster->oldLod, 0);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Destroy 13 Monster_13 0"}));
  EXPECT_EQ(log.CountContaining("-- Destroy Monster id:13"), 1);
  Step();  // the asset cache's destruction takes effect at the end of the frame
  EXPECT_EQ(troopsRoot_->GetTransform()->ChildCount(), 0);

  monster->SetIsNeedUpate(false);
  monster->ChangeInSight(true);
  EXPECT_TRUE(monster->NeedUpdate());
}

// A model or unit that arrives after the monster was destroyed goes back to the asset cache:
// nothing is left under the march root and the script hears nothing.
TEST_F(ProceduralMonsterLooksTest, LateArrivalsAfterDestroyGoBack) {
  ASSERT_TRUE(packed_);
  for (int framesBeforeDestroy : {0, 8}) {
    SCOPED_TRACE(framesBeforeDestroy);
    auto monster = Make(14);
    engine::Routine routine = monster->Generate();
    routine.RunToEnd(3);
    StepFrames(framesBeforeDestroy);
    monster->Destroy();
    StepFrames(30);
    EXPECT_EQ(monster->Model(), nullptr);
    EXPECT_EQ(troopsRoot_->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(monster->Id(), 0);
    TakeCalls();
  }
}

// The table's set-up: a missing "info" fails for the caller; the data takes the table's values,
// the path's points in order ("postions").
TEST_F(ProceduralMonsterLooksTest, TheTableFillsTheData) {
  ASSERT_TRUE(packed_);
  auto monster = std::make_shared<TestMonster>();
  EXPECT_ANY_THROW(monster->SetMonsterData(15, Run("return {}")[0].AsTable(), script_));
  auto filled = Make(16, "MonsterModel",
                     "status = 4, direction = 90, speed = 2.5, totalSoldierNum = 30, "
                     "lHeadID = 3, monsterType = 2, lFormatSize = 4, lUnitLayout = {{1, 2}, {3}}");
  const auto& data = filled->troopsData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->id, 16);
  EXPECT_EQ(data->status, 4);
  EXPECT_FLOAT_EQ(data->direction, 90.0f);
  EXPECT_FLOAT_EQ(data->wantDirection, 90.0f);
  EXPECT_FLOAT_EQ(data->speed, 2.5f);
  EXPECT_EQ(data->totalSoldierNum, 30);
  EXPECT_EQ(filled->headID, 3);
  EXPECT_EQ(filled->monsterType, 2);
  EXPECT_EQ(filled->formatSize, 4);
  EXPECT_EQ(filled->formatUnitLayout, (std::vector<std::vector<int32_t>>{{1, 2}, {3}}));
  EXPECT_EQ(filled->ElementType, orvessa::ElementTagType::Monster);
  EXPECT_EQ(filled->mapBiologyData, data);
  EXPECT_EQ(
      Run("local m = ProceduralMonster.New() return m.targetType, m.guideMonsterId")[0].AsString(),
      "");
}

}  // namespace
