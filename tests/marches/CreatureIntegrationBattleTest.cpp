// Arena and dungeon marches beside the world map's marches: made by their managers from a
// script while the march manager holds a march of the same id, found apart by the facade, and
// taken down without touching the world's march.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CreatureIntegrationFixture.h"
#include "marches/ArenaTroopsItem.h"
#include "marches/DungeonTroopsItem.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/Ref.h"

namespace creature_integration_test {
namespace {

using orvessa::MapBiology;

using CreatureIntegrationBattleTest = CreatureIntegrationFixture;

// The scene's march of an id is its own: made under its manager's root at its place (a dungeon
// march 1.5 units toward -z), found by the facade as kind 4 (arena) or by object (dungeon) while
// the world's march of that id stays kind 0, and its removal by a script leaves the world's
// march, its registry entry and its symbol alone.
TEST_F(CreatureIntegrationBattleTest, ASceneMarchAndAWorldMarchOfOneIdLiveApart) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* kind;
    const char* add;
    const char* rootName;
    engine::Vector3 rootAt;
    const char* created;  // the script events of the scene march's creation
  };
  const Case cases[] = {
      {"arena", "addArena", "arenatroops_", WorldAt(0, 0), "EVT.Arena.OneTroopCreated=3"},
      {"dungeon", "addDungeon", "dungeontroops_", WorldAt(0, 0) + engine::Vector3(0, 0, -1.5f), ""},
  };
  ZoomTo(2);
  int64_t id = 950;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ++id;
    const std::string code = std::to_string(id);
    Run("local t = marchTable(" + code + ") t.info.pid = 'p1' TroopsMgr.CreateTroops(t, march)");
    const auto world = manager_->GetTroops(id);
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(StepUntil([&] { return world->ReadyState(); }));
    engine::SceneObject* symbol = SymbolOf(id);
    ASSERT_NE(symbol, nullptr);
    TakeEmitted();
    TakeCalls();

    Run(std::string(c.add) + "(" + code + ", 3)");
    const std::shared_ptr<orvessa::TroopsItem> scene =
        std::string(c.kind) == "arena"
            ? std::static_pointer_cast<orvessa::TroopsItem>(arena_->GetTroops(id))
            : std::static_pointer_cast<orvessa::TroopsItem>(dungeon_->GetTroops(id));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(StepUntil([&] { return scene->ReadyState(); }));
    engine::SceneObject* root = scene->ItemObj();
    EXPECT_EQ(root->GetName(), c.rootName + code);
    EXPECT_EQ(root->GetTransform()->GetParent(), std::string(c.kind) == "arena"
                                                     ? arena_->TroopsRoot.Get()
                                                     : dungeon_->TroopsRoot.Get());
    EXPECT_LT(engine::Vector3::Distance(root->GetTransform()->LocalPosition(), c.rootAt), 0.01f)
        << root->GetTransform()->LocalPosition().ToString();
    EXPECT_TRUE(root->ActiveSelf()) << "a scene march is drawn whole at every level";
    EXPECT_EQ(TakeEmitted(), c.created);
    EXPECT_EQ(TakeCalls(), "Init " + code + " p2,loaded " + code + " true");
    EXPECT_EQ(manager_->GetTroops(id), world) << "the world's march stays registered";

    const std::vector<lua::Value> found =
        Run("local o = MapBiologyMgr.GetMapBiologyObject(3, 4) return o and o.Name or '', "
            "MapBiologyMgr.GetMapBiology(" +
            code + ", 0) == TroopsMgr.Instance:GetTroops(" + code +
            "), MapBiologyMgr.GetMapBiologyById(" + code + ") == TroopsMgr.Instance:GetTroops(" +
            code + ")");
    EXPECT_EQ(found.at(0).AsString(), c.rootName + code);
    EXPECT_TRUE(found.at(1).AsBool());
    EXPECT_TRUE(found.at(2).AsBool()) << "by id the world's march comes first";

    // The scene's march taken down by a script: its objects go, the world's march keeps its
    // registry entry, its symbol and its look.
    std::vector<engine::Ref<engine::SceneObject>> sceneObjects = ObjectsOf(*scene);
    ASSERT_GT(LiveCount(sceneObjects), 1);
    Run(std::string("local m = ") + (std::string(c.kind) == "arena" ? "ArenaMgr" : "DungeonMgr") +
        ".Instance:GetTroops(" + code + ") m:ShiftDestroy()");
    StepFrames(3);
    EXPECT_EQ(LiveCount(sceneObjects), 0);
    EXPECT_EQ(manager_->GetTroops(id), world);
    EXPECT_EQ(SymbolOf(id), symbol);
    EXPECT_TRUE(world->ReadyState());
    EXPECT_EQ(TakeEvents().find("20:" + code), std::string::npos)
        << "the world's march was not removed";
  }
}

}  // namespace
}  // namespace creature_integration_test
