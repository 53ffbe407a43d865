// Zoom-driven components on pooled objects: the listener on the distance notice through the
// real template pool's spawn and unspawn hooks, passed on to child objects by a spawn group,
// with the pool driven from a real Lua state.

#include <string>

#include <gtest/gtest.h>

#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "camera/ZoomCurveType.h"
#include "core/settings/LayerUtil.h"
#include "overlays/LodOffsetYZ.h"
#include "overlays/LodScale.h"
#include "overlays/SpawnGroupBehaviour.h"
#include "overlays/ZoomFixture.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/PrefabPoolItem.h"

namespace {

using engine::SceneObject;
using orvessa::PrefabPool;
using orvessa::PrefabTemplateSource;

constexpr const char* kPoolName = "map/tower";

// The template "map/tower": a pooled root with a zoom scale and a spawn group, and the child
// "Label" with a zoom lift on curve 15 (3 at every distance), which the group lists.
class LodSpawnTest : public zoom_testing::ZoomFixture {
 protected:
  LodSpawnTest() {
    // The idle objects' layer, as the game names it.
    engine::LayerMask::SetLayerName(8, "Cached No Draw");
    orvessa::LayerUtil::Init();
    PrefabPool::ResetStatics();
    SetFlatCurve(orvessa::ZoomCurveType::MonsterFollowLabelOffset, 3.0f);
    template_ = SceneObject::CreateDetached("Tower");
    template_->AddComponent<orvessa::PrefabPoolItem>()->_poolName = kPoolName;
    template_->AddComponent<orvessa::LodScale>();
    SceneObject* label = SceneObject::CreateDetached("Label");
    label->GetTransform()->SetParent(template_->GetTransform(), false);
    auto* lift = label->AddComponent<orvessa::LodOffsetYZ>();
    lift->_curveOffsetY = orvessa::ZoomCurveType::MonsterFollowLabelOffset;
    group_ = template_->AddComponent<orvessa::SpawnGroupBehaviour>();
    group_->items = {engine::Ref<orvessa::SpawnBehaviour>(lift)};
    PrefabTemplateSource::Load = [this](const std::string& path) -> SceneObject* {
      return path == kPoolName ? template_.Get() : nullptr;
    };
  }
  void TearDown() override {
    PrefabTemplateSource::Load = nullptr;
    PrefabPool::ResetStatics();
    engine::LayerMask::Reset();
    orvessa::LayerUtil::inited = false;
    ZoomFixture::TearDown();
  }

  void Spawn() { Run("tower = PrefabPool.Spawn('map/tower')"); }
  void UnSpawn() { Run("tower:GetComponent('PrefabPoolItem'):Disable()"); }

  engine::Ref<SceneObject> template_;
  orvessa::SpawnGroupBehaviour* group_ = nullptr;
};

// Spawned, unspawned and spawned again (a fresh clone first, then the same object from the
// pool), the root's and the child's components each hold exactly one listener while out of the
// pool and none while in it; the child still follows the zoom after its second spawn.
TEST_F(LodSpawnTest, APooledObjectHoldsOneListenerPerComponentThroughout) {
  const size_t others = Listeners();
  const struct {
    const char* step;
    size_t listeners;
  } steps[] = {
      {"spawn", 2}, {"frame", 2},   {"unspawn", 0}, {"frame", 0}, {"spawn", 2},
      {"frame", 2}, {"unspawn", 0}, {"spawn", 2},   {"frame", 2},
  };
  for (const auto& s : steps) {
    const std::string step = s.step;
    if (step == "spawn") Spawn();
    if (step == "unspawn") UnSpawn();
    if (step == "frame") Step();
    EXPECT_EQ(Listeners() - others, s.listeners) << s.step;
  }
  MoveTo(42.0f);
  const auto y = Run("return tower.Transform:Find('Label').LocalPosition.y");
  ASSERT_EQ(y.size(), 1u);
  EXPECT_NEAR(y[0].AsNumber(), 3.0, 1e-5);
  Run("Object.Destroy(tower)");
  Step();
  EXPECT_EQ(Listeners(), others);
}

// The pool already tells the root's own components; an item on the group's own object is an
// error and skipped, absent items are skipped, and the others are still told. Two groups that
// list each other tell each item once instead of without end.
TEST_F(LodSpawnTest, TheGroupSkipsItemsOnItsOwnObjectAndDoesNotLoop) {
  SceneObject* label = template_->GetTransform()->Find("Label")->GetSceneObject();
  auto* inner = label->AddComponent<orvessa::SpawnGroupBehaviour>();
  inner->items = {engine::Ref<orvessa::SpawnBehaviour>(group_)};
  group_->items = {
      engine::Ref<orvessa::SpawnBehaviour>(template_->GetComponent<orvessa::LodScale>()),
      engine::Ref<orvessa::SpawnBehaviour>(), engine::Ref<orvessa::SpawnBehaviour>(inner),
      group_->items[0]};
  const size_t others = Listeners();
  log_.Clear();
  Spawn();
  EXPECT_EQ(log_.CountContaining("Item include self sceneObject!"), 1);
  EXPECT_EQ(Listeners() - others, 2u);
  UnSpawn();
  EXPECT_EQ(log_.CountContaining("Item include self sceneObject!"), 2);
  EXPECT_EQ(Listeners(), others);
  // The items as the scripts see them: the present ones, in order.
  const auto items = Run("return #tower:GetComponent('SpawnGroupBehaviour').items");
  EXPECT_EQ(items[0].AsInteger(), 3);
}

// Spawned outside the world scene, the components are marked as listening without a listener,
// as after a start there: no crash, and they listen from the spawn after their next unspawn.
TEST_F(LodSpawnTest, SpawnedWithoutAZoomLevelManagerTheyListenFromTheNextSpawn) {
  engine::DestroyImmediate(world_);
  Spawn();
  Step();
  UnSpawn();
  Spawn();
  camera_test::MakeSightWorld(false);
  sight_ = orvessa::SightManager::Instance();
  ASSERT_NE(sight_, nullptr);
  const size_t others = Listeners();
  Step();
  EXPECT_EQ(Listeners(), others) << "marked at the spawn without manager";
  UnSpawn();
  Spawn();
  EXPECT_EQ(Listeners() - others, 2u);
}

}  // namespace
