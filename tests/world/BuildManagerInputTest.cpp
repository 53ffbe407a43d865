/*
 * Feeds taps, drags and script calls to the building manager and checks the events, camera state,
 * animation target and positions that come out. Taps and drags are called directly on the manager
 * with made-up hits, while picking and the picked animation go through the Lua binding.
 * AddBuilding alone gives these buildings no scene object, so a test that looks at child nodes
 * must attach one with GiveObject first.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/DungeonMgr.h"
#include "overlays/TileCollideItem.h"
#include "platform/engine/core/Transform.h"
#include "ui/components/Anim_TargetModifier.h"
#include "ui/components/Anim_Widget.h"
#include "world/BuildManagerFixture.h"

namespace {

using orvessa::BuildManager;
using Strings = std::vector<std::string>;

class BuildManagerInputTest : public build_manager_test::BuildManagerFixture {
 protected:
  // A collider object under a building object whose declutter item names building `id`.
  engine::SceneObject* BuildingCollider(int64_t id) {
    engine::SceneObject* root = engine::SceneObject::Create("Building");
    // The id sits on the parent, not on the collider that is hit, so a tap finds its building only
    // by searching upwards.
    root->AddComponent<orvessa::TileCollideItem>()->attchID = id;
    engine::SceneObject* collider = engine::SceneObject::Create("Collider");
    collider->GetTransform()->SetParent(root->GetTransform(), false);
    return collider;
  }
};

TEST_F(BuildManagerInputTest, TapsSelectBuildingsAndTellTheScriptsOnlyInTheOwnCity) {
  AddBuilding(kOwnCity, 1);
  // Both cities hold a building 1, so the focused city alone decides whether a tap on it reaches
  // the scripts.
  AddBuilding(kForeignCity, 1);
  struct Case {
    const char* name;
    int64_t focus;
    bool onBuilding;
    bool selects;
    Strings events;
  };
  const Case cases[] = {
      {"own building", kOwnCity, true, true, {"EVT.Build.TapBuilding 1"}},
      {"foreign building", kForeignCity, true, true, {}},
      {"own other object", kOwnCity, false, false, {"EVT.Build.TapCityChildObject Plain"}},
      {"foreign other object", kForeignCity, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    builds_->ShowBuildByCity(c.focus);
    engine::SceneObject* hit =
        c.onBuilding ? BuildingCollider(1) : engine::SceneObject::Create("Plain");
    // Cleared so that an argument left by the previous case cannot pass for this one's.
    Run("lastEvent = nil");
    builds_->OnTap(engine::Vector3(), hit);
    Strings events = TakeEvents();
    // An object arrives in the scripts as its proxy: compare by name.
    if (!c.onBuilding && !events.empty()) {
      EXPECT_EQ(Run("return lastEvent.a").at(0).AsObject().Get(), hit);
      events = {"EVT.Build.TapCityChildObject Plain"};
    }
    EXPECT_EQ(events, c.events);
    builds_->OnTap(engine::Vector3(), nullptr);
    EXPECT_EQ(TakeEvents(), Strings{}) << "a tap on the map says nothing";
  }
}

TEST_F(BuildManagerInputTest, PickingByIdSendsTheBuildingOrItsWatchTower) {
  AddBuilding(kOwnCity, 1);
  engine::SceneObject* object = GiveObject(Building(kOwnCity, 1), {"Towers/WatchTower"});
  Run("BuildManager.PickBuildById(7, 1, false)");
  EXPECT_EQ(TakeEvents(), Strings{"EVT.Build.TapBuilding 1"});
  // With true the event carries the watch tower's scene object instead of the id, so the number of
  // events is checked first and then the object itself.
  Run("BuildManager.PickBuildById(7, 1, true)");
  EXPECT_EQ(TakeEvents().size(), 1u);
  EXPECT_EQ(Run("return lastEvent.a").at(0).AsObject().Get(),
            object->GetTransform()->Find("Towers/WatchTower")->GetSceneObject());
  Run("BuildManager.PickBuildById(7, 2, false)");
  EXPECT_EQ(TakeEvents(), Strings{}) << "no such building";
}

TEST_F(BuildManagerInputTest, DragsOverTheCityFreezeTheCameraUnlessTheGuideRuns) {
  // One default hit is enough: the cases differ only in whether the list is empty and whether the
  // guide runs.
  const orvessa::RaycastHitList hits(1);
  const orvessa::RaycastHitList none;
  struct Case {
    bool inGuide;
    const orvessa::RaycastHitList* hits;
    bool frozenWhileDragging;
  };
  const Case cases[] = {{false, &hits, true}, {false, &none, false}, {true, &hits, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inGuide);
    orvessa::DungeonMgr::B_INGUIDE = c.inGuide;
    // Starts each case unfrozen, so a frozen camera can only come from this drag.
    input_->SetFrezonCamera(false);
    builds_->OnDragStart(engine::Vector3(), c.hits);
    EXPECT_EQ(input_->FrezonCamera(), c.frozenWhileDragging);
    builds_->OnDragEnd(engine::Vector3(), c.hits);
    EXPECT_FALSE(input_->FrezonCamera());
  }
}

TEST_F(BuildManagerInputTest, ThePickedAnimationStaysOnItsBuildingUntilStopped) {
  AddBuilding(kOwnCity, 1);
  AddBuilding(kOwnCity, 2);
  Settle(3);  // the generation (which places nothing here) is over before objects are given
  engine::Transform* sprite1 =
      GiveObject(Building(kOwnCity, 1), {"Sprite"})->GetTransform()->Find("Sprite");
  engine::Transform* sprite2 =
      GiveObject(Building(kOwnCity, 2), {"Sprite"})->GetTransform()->Find("Sprite");
  engine::SceneObject* carrier = engine::SceneObject::Create("Picked");
  carrier->AddComponent<orvessa::Anim_Widget>();
  auto* modifier = carrier->AddComponent<orvessa::Anim_TargetModifier>();
  Run("BuildManager.PlayPickedAnim(1)");
  EXPECT_EQ(modifier->target.Get(), nullptr) << "no carrier set yet";
  // pickedAnim is static and outlives the test's scene, which is why the fixture's destructor sets
  // it back to null.
  BuildManager::pickedAnim = engine::Ref<engine::Transform>(carrier->GetTransform());
  Run("BuildManager.PlayPickedAnim(1)");
  EXPECT_EQ(modifier->target.Get(), sprite1);
  Run("BuildManager.PlayPickedAnim(2)");
  EXPECT_EQ(modifier->target.Get(), sprite1) << "stays on the building it plays on";
  // Stopping clears the target, and only then does the next play call move the animation to
  // building 2.
  Run("BuildManager.StopPickedAnim()");
  EXPECT_EQ(modifier->target.Get(), nullptr);
  Run("BuildManager.PlayPickedAnim(2)");
  EXPECT_EQ(modifier->target.Get(), sprite2);
}

TEST_F(BuildManagerInputTest, BuildingPositionsAddTheChosenOffsetToTheOwnCity) {
  const engine::Vector3 city = orvessa::World::Coord2Pos(kTileFive, kTileFive, 0);
  AddBuilding(kOwnCity, 1, "Building/a", "{x = 1, y = 0, z = 2}");
  AddBuilding(kOwnCity, 2, "Building/a", "{x = 5, y = 0, z = 5}");
  engine::SceneObject* object = GiveObject(Building(kOwnCity, 1), {"Gate", "Towers/WatchTower"});
  object->GetTransform()->Find("Gate")->SetLocalPosition({3.0f, 0.0f, 0.0f});
  // Towers itself is left where it was created, so the tower's local 4 is also its offset from the
  // building.
  object->GetTransform()->Find("Towers/WatchTower")->SetLocalPosition({0.0f, 0.0f, 4.0f});
  struct Case {
    const char* name;
    int64_t id;
    bool isCityWall;
    bool isWatchTower;
    engine::Vector3 offset;
  };
  // pos counts only in the plain case: building 1 gives city.x + 1, but its gate gives city.x + 3
  // and not 1 + 3 = 4. A gate asked of building 2, which has no scene object, falls back to the
  // city's own position rather than to its pos of 5, and so does an unknown id.
  const Case cases[] = {
      {"offset", 1, false, false, {1.0f, 0.0f, 2.0f}},
      {"gate", 1, true, false, {3.0f, 0.0f, 0.0f}},
      {"watch tower", 1, false, true, {0.0f, 0.0f, 4.0f}},
      {"gate without object", 2, true, false, {0.0f, 0.0f, 0.0f}},
      {"no such building", 3, false, false, {0.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vector3 at = BuildManager::GetBuildWorldPos(c.id, c.isCityWall, c.isWatchTower);
    EXPECT_FLOAT_EQ(at.x, city.x + c.offset.x);
    EXPECT_FLOAT_EQ(at.z, city.z + c.offset.z);
  }
  EXPECT_EQ(BuildManager::GetBuildObject(1, false), object);
  EXPECT_EQ(BuildManager::GetBuildObject(1, true)->GetName(), "Gate");
  // Without a scene object there is no gate to find, so the lookup gives null.
  EXPECT_EQ(BuildManager::GetBuildObject(2, true), nullptr);
}

}  // namespace
