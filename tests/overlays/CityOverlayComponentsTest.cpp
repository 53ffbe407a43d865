// The overlay components a city and its buildings carry: the label-declutter item and manager,
// the zoom visibility switch and the zoom-scaled element, driven by a real zoom-level manager
// and reached from a real Lua state.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "core/lua/ScriptFixture.h"
#include "overlays/LodAutoVisible.h"
#include "overlays/LodElement.h"
#include "overlays/TileCollideItem.h"
#include "overlays/TileCollideManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"

namespace {

using orvessa::LodAutoVisible;
using orvessa::SightManager;
using orvessa::TileCollideItem;
using orvessa::TileCollideManager;

// The manager's items in their order, read through the class's own member.
struct ManagerPeek : TileCollideManager {
  static std::vector<TileCollideItem*> Items(const TileCollideManager& manager) {
    std::vector<TileCollideItem*> items;
    for (const auto& item : manager.*(&ManagerPeek::_items)) items.push_back(item.Get());
    return items;
  }
};

struct ItemPeek : TileCollideItem {
  static engine::Vector3 RestPos(const TileCollideItem& item) {
    return item.*(&ItemPeek::_initLocalPos);
  }
  static engine::Vector3 RestCenter(const TileCollideItem& item) {
    return item.*(&ItemPeek::_initColliderCenter);
  }
};

class CityOverlayComponentsTest : public orvessa_testing::ScriptFixture {
 protected:
  CityOverlayComponentsTest() {
    SightManager::ResetStatics();
    camera_test::MakeSightRig();
    camera_test::MakeSightWorld(false);
    Step();
    sight_ = SightManager::Instance();
  }
  ~CityOverlayComponentsTest() override { SightManager::ResetStatics(); }

  void MoveTo(float distance) {
    camera_test::SetMoverDistance(distance);
    sight_->UpdateDistance(engine::Vector3());
  }

  TileCollideItem* MakeItem(const std::string& name, int priority, engine::SceneObject* parent) {
    auto* item = Make(name, parent)->AddComponent<TileCollideItem>();
    item->priority = priority;
    return item;
  }

  SightManager* sight_ = nullptr;
};

TEST_F(CityOverlayComponentsTest, TheManagerKeepsItsItemsOnceByDescendingPriority) {
  engine::SceneObject* holder = Make("Builds");
  auto* manager = holder->AddComponent<TileCollideManager>();
  TileCollideItem* low = MakeItem("Low", 1, holder);
  TileCollideItem* high = MakeItem("High", 9, holder);
  TileCollideItem* firstMid = MakeItem("MidA", 5, holder);
  TileCollideItem* secondMid = MakeItem("MidB", 5, holder);
  const struct {
    TileCollideItem* added;
    std::vector<TileCollideItem*> order;
  } steps[] = {
      {low, {low}},
      {high, {high, low}},
      {firstMid, {high, firstMid, low}},
      // Equal priorities stay in the order they came.
      {secondMid, {high, firstMid, secondMid, low}},
      // A second add of a registered item changes nothing.
      {low, {high, firstMid, secondMid, low}},
      {nullptr, {high, firstMid, secondMid, low}},
  };
  for (const auto& step : steps) {
    manager->Add(step.added);
    EXPECT_EQ(ManagerPeek::Items(*manager), step.order);
  }
  // A destroyed item leaves the manager.
  engine::Destroy(high->GetSceneObject());
  Step();
  EXPECT_EQ(ManagerPeek::Items(*manager),
            (std::vector<TileCollideItem*>{firstMid, secondMid, low}));
}

TEST_F(CityOverlayComponentsTest, AnItemJoinsAndLeavesTheManagerOnItsObjectOrAParent) {
  engine::SceneObject* city = Make("City");
  auto* manager = city->AddComponent<TileCollideManager>();
  engine::SceneObject* middle = Make("Builds", city);
  TileCollideItem* item = MakeItem("House", 3, middle);
  item->AddSelf();
  EXPECT_EQ(ManagerPeek::Items(*manager), std::vector<TileCollideItem*>{item});
  item->RemoveSelf();
  EXPECT_TRUE(ManagerPeek::Items(*manager).empty());

  // Without a manager above it: a warning and nothing else.
  TileCollideItem* lonely = MakeItem("Lonely", 0, nullptr);
  lonely->attchID = 77;
  lonely->AddSelf();
  EXPECT_TRUE(log_.Contains("no TileCollideManager on Lonely or a parent, attchID=77"));
}

TEST_F(CityOverlayComponentsTest, AnItemRecordsItsRestPositionAndTakesAUniformScale) {
  TileCollideItem* item = MakeItem("Label", 0, Make("Center"));
  item->GetTransform()->SetLocalPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
  auto* collider = Make("Hit", item->GetSceneObject())->AddComponent<engine::BoxCollider>();
  collider->SetCenter(engine::Vector3(0.0f, 0.5f, 0.0f));
  item->ResetInitLocalPos();
  item->GetTransform()->SetLocalPosition(engine::Vector3(9.0f, 9.0f, 9.0f));
  EXPECT_EQ(ItemPeek::RestPos(*item), engine::Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(ItemPeek::RestCenter(*item), engine::Vector3(0.0f, 0.5f, 0.0f));
  item->SetScale(0.25f);
  EXPECT_EQ(item->GetTransform()->LocalScale(), engine::Vector3(0.25f, 0.25f, 0.25f));
}

TEST_F(CityOverlayComponentsTest, TheVisibilitySwitchFollowsTheFirstThreshold) {
  ASSERT_NE(sight_, nullptr);
  engine::SceneObject* building = Make("Building");
  engine::SceneObject* nearOnly = Make("Near", building);
  engine::SceneObject* farOnly = Make("Far", building);
  auto* visible = building->AddComponent<LodAutoVisible>();
  visible->_lodArray = {10.0f, 50.0f};
  visible->_shownObjectGroup = {engine::Ref<engine::SceneObject>(nearOnly)};
  visible->_hidedObjectGroup = {engine::Ref<engine::SceneObject>(farOnly)};
  MoveTo(30.0f);
  // The start step evaluates at once, before any distance change.
  Step();
  EXPECT_FALSE(nearOnly->ActiveSelf());
  EXPECT_TRUE(farOnly->ActiveSelf());
  const struct {
    float distance;
    bool nearShown;
  } cases[] = {{10.0f, true}, {10.5f, false}, {2.0f, true}, {49.0f, false}};
  for (const auto& c : cases) {
    MoveTo(c.distance);
    EXPECT_EQ(nearOnly->ActiveSelf(), c.nearShown) << c.distance;
    EXPECT_EQ(farOnly->ActiveSelf(), !c.nearShown) << c.distance;
  }
  // SetShowObjectVisible switches the shown group alone, until the next evaluation.
  visible->SetShowObjectVisible(false);
  EXPECT_FALSE(nearOnly->ActiveSelf());
  EXPECT_TRUE(farOnly->ActiveSelf());
}

TEST_F(CityOverlayComponentsTest, ScriptsReachTheComponentsMembersAsValuesAndMethods) {
  engine::SceneObject* holder = Make("Holder");
  holder->AddComponent<TileCollideManager>();
  holder->AddComponent<LodAutoVisible>();
  holder->AddComponent<orvessa::LodElement>();
  Make("Shown", holder);
  auto* item = MakeItem("Item", 0, holder);
  const std::vector<lua::Value> got = Run(R"(
    local holder = SceneObject.Find('Holder')
    local visible = holder:GetComponent('LodAutoVisible')
    visible._lodArray = {4.5, 9}
    local shown = SceneObject.Find('Holder/Shown')
    visible._shownObjectGroup = {shown}
    visible:SetShowObjectVisible(false)
    local item = SceneObject.Find('Holder/Item'):GetComponent('TileCollideItem')
    item.attchID = 9007199254740993
    item.isActive = true
    item:SetScale(2)
    item:AddSelf()
    local element = holder:GetComponent('LodElement')
    element._currentScale = 0.75
    return #visible._lodArray, visible._lodArray[1], shown.ActiveSelf,
           item.attchID, element._currentScale, (pcall(function() visible._lodArray = {'x'} end))
  )");
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[0].AsInteger(), 2);
  EXPECT_DOUBLE_EQ(got[1].AsNumber(), 4.5);
  EXPECT_FALSE(got[2].AsBool());
  EXPECT_EQ(got[3].AsInteger(), 9007199254740993) << "the attached id keeps all 64 bits";
  EXPECT_DOUBLE_EQ(got[4].AsNumber(), 0.75);
  EXPECT_FALSE(got[5].AsBool()) << "a threshold that is no number is refused";
  EXPECT_TRUE(item->isActive);
  EXPECT_EQ(ManagerPeek::Items(*holder->GetComponent<TileCollideManager>()),
            std::vector<TileCollideItem*>{item});
  EXPECT_EQ(holder->GetComponent<LodAutoVisible>()->_lodArray, (std::vector<float>{4.5f, 9.0f}));
}

}  // namespace
