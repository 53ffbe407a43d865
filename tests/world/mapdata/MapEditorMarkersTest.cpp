/*
 * Exercises three editor components on scene objects: one that sets shader scales and reports the
 * map bounds, one that derives a random seed from its position, and one that looks up radii by
 * prefab name. The radius lookup depends on a frame having run, so that test checks it before and
 * after StepFrames.
 */
#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Shader.h"
#include "support/PlayerFixture.h"
#include "world/World.h"
#include "world/mapdata/editor/MapEditHelper.h"
#include "world/mapdata/editor/MapElemGroupDefine.h"
#include "world/mapdata/editor/ObjectRadiusDefine.h"

namespace {

using orvessa::MapEditHelper;
using orvessa::MapElemGroupDefine;
using orvessa::ObjectRadiusDefine;

class MapEditorMarkersTest : public testing_support::PlayerFixture {
 protected:
  MapEditorMarkersTest() { orvessa::app::RegisterSubsystems(); }
};

TEST_F(MapEditorMarkersTest, EditHelperSetsTheShaderScalesAndGivesTheMapBounds) {
  // Both values start away from 1, so the checks below can pass only if adding the component
  // writes them.
  engine::Shader::SetGlobalFloat("_TreeScale", 0.25f);
  engine::Shader::SetGlobalFloat("_IconSetScale", 3.0f);
  auto* helper = engine::SceneObject::Create("Editor")->AddComponent<MapEditHelper>();
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_TreeScale"), 1.0f);
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_IconSetScale"), 1.0f);
  EXPECT_FLOAT_EQ(helper->_tileSize, 180.0f);
  EXPECT_EQ(helper->_depth, 5);
  const engine::Rect bounds = helper->MapBounds();
  // 7200 is 40 tiles of 180 on each side.
  EXPECT_FLOAT_EQ(bounds.width, 7200.0f);
  EXPECT_FLOAT_EQ(bounds.height, 7200.0f);
}

TEST_F(MapEditorMarkersTest, GroupSeedFollowsTheRoundedPosition) {
  struct Case {
    float x, z;
    int seed;
  };
  // The seed is round(x) * 10007 XOR round(z) * 36007, with halves going to the even number. For
  // (2.5, 1.5) both round to 2, giving 20014 and 72014. The height of 7 plays no part.
  for (const Case& c :
       {Case{0.0f, 0.0f, 0}, Case{1.0f, 0.0f, 10007}, Case{2.5f, 1.5f, 20014 ^ 72014},
        Case{-1.0f, 0.0f, -10007}, Case{3.4f, -0.6f, 30021 ^ -36007}}) {
    auto* group = engine::SceneObject::Create("Group")->AddComponent<MapElemGroupDefine>();
    group->GetTransform()->SetPosition({c.x, 7.0f, c.z});
    group->GenerateRandomSeed();
    EXPECT_EQ(group->randomSeed, c.seed) << c.x << ", " << c.z;
  }
}

TEST_F(MapEditorMarkersTest, RadiusDefineGathersItsArraysOnItsFirstFrame) {
  auto* radius = engine::SceneObject::Create("Radii")->AddComponent<ObjectRadiusDefine>();
  radius->prefabNames = {"pine", "rock", "hut"};
  // One radius fewer than there are names: "hut" has no partner and gets the default 6, as an
  // unknown name does.
  radius->prefabRadius = {2.0f, 3.5f};
  // The instance is known as soon as the component is added, before any frame.
  EXPECT_EQ(ObjectRadiusDefine::Instance(), radius);
  EXPECT_FLOAT_EQ(radius->GetRadius("pine"), 6.0f) << "before its first frame";
  StepFrames(1);
  EXPECT_FLOAT_EQ(radius->GetRadius("pine"), 2.0f);
  EXPECT_FLOAT_EQ(radius->GetRadius("rock"), 3.5f);
  EXPECT_FLOAT_EQ(radius->GetRadius("hut"), 6.0f);
  EXPECT_FLOAT_EQ(radius->GetRadius("other"), 6.0f);
}

}  // namespace
