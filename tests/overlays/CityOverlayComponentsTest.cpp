// The overlay components a city and its buildings carry: the label-declutter item and manager,
// the zoom visibility switch and the zoom-scaled element, driven by a real zoom-level manager
// and reached from a real Lua state.

#include <string>
#include <utility>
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
    for (const auto& item : manager.*(&ManagerPeek::tileCollision)) items.push_back(item.Get());
    return items;
  }
};

struct ItemPeek : TileCollideItem {
  static engine::Vector3 RestPos(const TileCollideItem& item) {
    return item.*(&ItemPeek::_initLocalPos);
  }
  static engine::Vector3 RestCenter(const TileCollideItem& item) {
    return item.*(&ItemPeek::_initLocalPosEnd);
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
    item->m_priority = priority;
    return item;
  }

  SightManager* sight_ = nullptr;
};

TEST_F(CityOverlayComponentsTest, TheManagerKeepsItsItemsOnceByDescendingPriority) {
  // Items made under a plain object, so they do not register themselves when they wake.
  engine::SceneObject* holder = Make("Builds");
  auto* manager = Make("Manager")->AddComponent<TileCollideManager>();
  TileCollideItem* low = MakeItem("Low", 1, holder);
  TileCollideItem* high = MakeItem("High", 9, holder);
  TileCollideItem* firstMid = MakeItem("MidA", 5, holder);
  TileCollideItem* secondMid = MakeItem("MidB", 5, holder);
  // Equal priorities may come in either order: the middle pair is compared as a set.
  const auto inOrder = [&](const std::vector<TileCollideItem*>& expected) {
    std::vector<TileCollideItem*> got = ManagerPeek::Items(*manager);
    if (got.size() == 4 && got[1] == secondMid && got[2] == firstMid) std::swap(got[1], got[2]);
    return got == expected;
  };
  const struct {
    TileCollideItem* added;
    std::vector<TileCollideItem*> order;
  } steps[] = {
      {low, {low}},
      {high, {high, low}},
      {firstMid, {high, firstMid, low}},
      {secondMid, {high, firstMid, secondMid, low}},
      // A second add of a registered item changes nothing.
      {low, {high, firstMid, secondMid, low}},
      {nullptr, {high, firstMid, secondMid, low}},
  };
  for (const auto& step : steps) {
    manager->Add(step.added);
    EXPECT_TRUE(inOrder(step.order)) << step.order.size();
    EXPECT_EQ(manager->ItemCount(), static_cast<int32_t>(step.order.size()));
  }
  // A destroyed item leaves the manager.
  engine::Destroy(high->GetSceneObject());
  Step();
  manager->Add(nullptr);
  EXPECT_EQ(manager->ItemCount(), 3);
  EXPECT_EQ(ManagerPeek::Items(*manager).back(), low);
}

TEST_F(CityOverlayComponentsTest, AnItemJoinsItsParentsManagerAndComesBackToTheOneItKnows) {
  engine::SceneObject* builds = Make("Builds");
  auto* manager = builds->AddComponent<TileCollideManager>();
  // It registers itself when it wakes under the manager's object.
  TileCollideItem* item = MakeItem("House", 3, builds);
  EXPECT_EQ(ManagerPeek::Items(*manager), std::vector<TileCollideItem*>{item});
  item->RemoveSelf();
  EXPECT_TRUE(ManagerPeek::Items(*manager).empty());
  // Moved elsewhere, it still comes back to the manager it knows.
  item->GetTransform()->SetParent(Make("Elsewhere")->GetTransform());
  item->AddSelf();
  EXPECT_EQ(ManagerPeek::Items(*manager), std::vector<TileCollideItem*>{item});

  // A grandparent's manager is not the item's.
  engine::SceneObject* city = Make("City");
  auto* cityManager = city->AddComponent<TileCollideManager>();
  TileCollideItem* deep = MakeItem("Deep", 0, Make("Middle", city));
  deep->AddSelf();
  EXPECT_TRUE(ManagerPeek::Items(*cityManager).empty());
  EXPECT_TRUE(log_.Contains("no TileCollideManager set on Deep or on its parent"));

  // One that does not register itself stays out of its parent's manager.
  TileCollideItem* shy = Make("Shy")->AddComponent<TileCollideItem>();
  shy->m_auto_registre = false;
  shy->GetTransform()->SetParent(builds->GetTransform());
  shy->AddSelf();
  EXPECT_EQ(manager->ItemCount(), 1);

  // Without any manager: a warning and nothing else.
  TileCollideItem* lonely = MakeItem("Lonely", 0, nullptr);
  lonely->attchID = 77;
  lonely->AddSelf();
  EXPECT_TRUE(log_.Contains("no TileCollideManager set on Lonely or on its parent, attchID=77"));
}

TEST_F(CityOverlayComponentsTest, AnItemRecordsItsRestPositionAndTakesAUniformScale) {
  TileCollideItem* item = MakeItem("Label", 0, Make("Center"));
  item->GetTransform()->SetLocalPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
  item->ResetInitLocalPos();
  EXPECT_EQ(ItemPeek::RestCenter(*item), engine::Vector3()) << "no collider: the offset stays";
  engine::SceneObject* hit = Make("Hit", item->GetSceneObject());
  hit->GetTransform()->SetLocalPosition(engine::Vector3(0.25f, 0.5f, -0.75f));
  hit->AddComponent<engine::BoxCollider>();
  hit->SetActive(false);
  item->ResetInitLocalPos();
  item->GetTransform()->SetLocalPosition(engine::Vector3(9.0f, 9.0f, 9.0f));
  EXPECT_EQ(ItemPeek::RestPos(*item), engine::Vector3(1.0f, 2.0f, 3.0f));
  // The ground part of the inactive collider's place.
  EXPECT_EQ(ItemPeek::RestCenter(*item), engine::Vector3(0.25f, 0.0f, -0.75f));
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
