// The world's three monster kinds added by the scripts and streamed around the view: shown by
// the streaming manager, found by the creature facade, switched between icon and model by the
// zoom levels, taken down when they leave the view and rebuilt when they come back.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WorldMonsterIntegrationFixture.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "marches/TroopsUnit.h"
#include "world/World.h"

namespace {

using orvessa::World;

class WorldMonsterIntegrationStreamingTest
    : public world_monster_integration_test::WorldMonsterIntegrationFixture {
 protected:
  // A unit monster (11), a boss (12) and a model monster (13) at the view's cell, as one batch.
  void AddOneOfEachKind() {
    Run(R"(World.AddBiologyBatch({{11, monsterTable(5), monster}, {12, monsterTable(3), monster},
                                  {13, monsterTable(4), monster}}, UnitType.Monster))");
  }
};

TEST_F(WorldMonsterIntegrationStreamingTest, ScriptsAddEveryKindAndStreamingShowsTheirModels) {
  ASSERT_TRUE(packed_);
  log_.Clear();
  AddOneOfEachKind();
  // Repeated before anything is loaded: the registry keeps the first objects and says so.
  AddOneOfEachKind();
  EXPECT_EQ(log_.CountContaining("~Error:Create same id element!"), 3);
  ASSERT_TRUE(StepUntilReady({11, 12, 13}));
  for (int64_t id : {11, 12, 13}) {
    SCOPED_TRACE(id);
    const auto monster = Monster(id);
    ASSERT_NE(monster->ItemObj(), nullptr);
    EXPECT_EQ(monster->ItemObj()->GetName(), "Monster_" + std::to_string(id));
    EXPECT_EQ(monster->ItemTran()->GetParent(), troopsRoot_->GetTransform());
    // The creature facade finds each kind as a monster (kind 1), the object the registry holds,
    // and its scene object is the model.
    const std::string lookup = "(" + std::to_string(id) + ", 1)";
    const auto found =
        Run("return MapBiologyMgr.GetMapBiology" + lookup +
            ".ItemObj.Name, MapBiologyMgr.GetMapBiologyObject" + lookup +
            ".Name, MapBiologyMgr.GetMapBiology(" + std::to_string(id) + ", 0) == nil");
    EXPECT_EQ(found.at(0).AsString(), "Monster_" + std::to_string(id));
    EXPECT_EQ(found.at(1).AsString(), "Monster_" + std::to_string(id));
    EXPECT_TRUE(found.at(2).AsBool()) << "no march of that id";
  }
  // Once shown, a repeat of the batch passes over them without a word.
  log_.Clear();
  AddOneOfEachKind();
  EXPECT_TRUE(log_.Errors().empty());
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Init 11 Monster_11 0", "Init 12 Monster_12 0",
                                                   "Init 13 Monster_13 0"}));
}

TEST_F(WorldMonsterIntegrationStreamingTest, TheStartWaitIsOverOnceEveryMonsterShowsItsModel) {
  ASSERT_TRUE(packed_);
  ASSERT_TRUE(World::IsVisiableLoaded()) << "the own city shows";
  Run("add(11, 5) add(12, 3) add(13, 4)");
  EXPECT_FALSE(World::IsVisiableLoaded()) << "the monsters wait for their generation";
  ASSERT_TRUE(StepUntilReady({11, 12, 13}));
  for (int frame = 0; frame < 10 && !World::IsVisiableLoaded(); ++frame) Step();
  // A monster showing its model has no icon: nothing is left waiting for it.
  EXPECT_TRUE(Run("return World.IsVisiableLoaded()").at(0).AsBool());
}

TEST_F(WorldMonsterIntegrationStreamingTest, EachKindSwapsModelAndIconWithTheZoomLevel) {
  ASSERT_TRUE(packed_);
  Run("add(11, 5) add(12, 3) add(13, 4)");
  ASSERT_TRUE(StepUntilReady({11, 12, 13}));
  TakeCalls();

  ZoomTo(2);
  StepFrames(30);
  for (int64_t id : {11, 12, 13}) {
    SCOPED_TRACE(id);
    const auto monster = Monster(id);
    EXPECT_EQ(monster->ItemObj(), nullptr) << "the model went back to the asset cache";
    ASSERT_NE(World::GetElementObject(id), nullptr) << "the icon shows";
    EXPECT_TRUE(World::GetElementObject(id)->ActiveSelf());
  }
  std::vector<std::string> calls = TakeCalls();
  for (int64_t id : {11, 12, 13}) {
    const std::string name = "Monster_" + std::to_string(id);
    const std::string prefix = std::to_string(id) + " ";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Destroy " + prefix + name + " 2"), calls.end())
        << id;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Init " + prefix + name + " 2"), calls.end())
        << id;
  }
  EXPECT_TRUE(World::IsVisiableLoaded());

  ZoomTo(0);
  ASSERT_TRUE(StepUntilReady({11, 12, 13}));
  StepFrames(30);  // the icons fade out
  for (int64_t id : {11, 12, 13}) {
    SCOPED_TRACE(id);
    ASSERT_NE(Monster(id)->ItemObj(), nullptr) << "the model is back";
    EXPECT_EQ(World::GetElementObject(id), Monster(id)->ItemObj()) << "and the icon is gone";
  }
}

TEST_F(WorldMonsterIntegrationStreamingTest, MonstersLeavingTheViewGoAndComeBackWithIt) {
  ASSERT_TRUE(packed_);
  Run("add(11, 5) add(12, 3) add(13, 4)");
  ASSERT_TRUE(StepUntilReady({11, 12, 13}));
  TakeCalls();

  MoveViewToTile(25);
  StepFrames(5);
  for (int64_t id : {11, 12, 13}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(Monster(id)->IsInSight());
    const engine::SceneObject* look = World::GetElementObject(id);
    EXPECT_TRUE(look == nullptr || !look->ActiveSelf()) << "taken down or hidden";
  }
  // The unit monster takes its objects down at once; the others when their delay passes.
  EXPECT_EQ(Monster(11)->ItemObj(), nullptr);

  MoveViewToTile(5);
  ASSERT_TRUE(StepUntilReady({11, 12, 13}));
  for (int64_t id : {11, 12, 13}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(Monster(id)->IsInSight());
    ASSERT_NE(Monster(id)->ItemObj(), nullptr);
    EXPECT_TRUE(Monster(id)->ItemObj()->ActiveSelf());
  }
  EXPECT_TRUE(World::IsVisiableLoaded());
}

TEST_F(WorldMonsterIntegrationStreamingTest, TheShadowSwitchReachesTheStreamedUnits) {
  ASSERT_TRUE(packed_);
  Run("add(11, 5)");
  ASSERT_TRUE(StepUntilReady({11}));
  const auto units = Monster(11)->GetTroopsUnits();
  ASSERT_EQ(units.size(), 2u);
  Run("World.SwithShadowMode(true)");
  for (const auto& unit : units) {
    const auto* animator = unit->GetComponent<orvessa::TexSheetAnimBehaviour>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsSimpleShadow());
  }
}

}  // namespace
