// How the far-zoom symbol manager gets set up in a game: its parent and template from the
// scene, its flag colours from the march settings the scripts send.
#include <string>

#include <gtest/gtest.h>

#include "camera/CameraRigScene.h"
#include "core/lua/ScriptFixture.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"

namespace troops_item_lod2_set_up_test {

using orvessa::TroopsItemLod2;

class TroopsItemLod2SetUpTest : public orvessa_testing::ScriptFixture {
 protected:
  TroopsItemLod2SetUpTest() { orvessa::TroopsMgr::ResetStatics(); }
  ~TroopsItemLod2SetUpTest() override { orvessa::TroopsMgr::ResetStatics(); }
};

TEST_F(TroopsItemLod2SetUpTest, TheSceneGivesTheSymbolsTheirParentAndTemplate) {
  engine::SceneObject* world = camera_test::InstantiateText("World", R"({"format": 1, "root": {
    "name": "World", "components": [{"type": "TroopsItemLod2", "fields": {
      "troopsItemLod2Root": {"ref": "Symbols", "component": "Transform"},
      "troopsItemLod2Path": "Prefabs/MapFlag/SymOther.prefab"}}],
    "children": [{"name": "Symbols"}]}})");
  ASSERT_NE(world, nullptr);
  const TroopsItemLod2* symbols = world->GetComponent<TroopsItemLod2>();
  ASSERT_NE(symbols, nullptr);
  ASSERT_NE(symbols->troopsItemLod2Root.Get(), nullptr);
  EXPECT_EQ(symbols->troopsItemLod2Root->GetSceneObject()->GetName(), "Symbols");
  EXPECT_EQ(symbols->troopsItemLod2Path, "Prefabs/MapFlag/SymOther.prefab");
}

// The settings fill the flag colours whether or not a march manager is there to take them.
TEST_F(TroopsItemLod2SetUpTest, TheMarchSettingsFillTheFlagColours) {
  for (const bool withMarchManager : {true, false}) {
    SCOPED_TRACE(withMarchManager);
    engine::SceneObject* world = engine::SceneObject::Create("World");
    auto* symbols = world->AddComponent<TroopsItemLod2>();
    if (withMarchManager) world->AddComponent<orvessa::TroopsMgr>();
    EXPECT_TRUE(symbols->colorDict.empty());
    Run("TroopsMgr.SetCfg({MoveEffectUnitOffestZ = {}, MoveEffectUnitOffestZ_Monster = {}})");
    EXPECT_EQ(symbols->colorDict.size(), 3u);
    EXPECT_EQ(symbols->colorDict[3], engine::Color(222.0f, 0.0f, 0.0f, 1.0f));
    engine::DestroyImmediate(world);
  }
}

}  // namespace troops_item_lod2_set_up_test
