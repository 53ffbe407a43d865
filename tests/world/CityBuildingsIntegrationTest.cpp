// Buildings placed through their city with the real streaming manager, asset cache and scripts:
// the own city's buildings, data updates that rebuild them, their tap colliders, and a foreign
// city's buildings asked for when it takes the focus.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "overlays/LodAutoVisible.h"
#include "overlays/TileCollideItem.h"
#include "platform/engine/core/Transform.h"
#include "world/BuildsGroup.h"
#include "world/CityBuildingsFixture.h"
#include "world/World.h"

namespace city_buildings_test {
namespace {

using Strings = std::vector<std::string>;

// The own city 7 on the view's tile, shown at level 0.
class OwnCityBuildings : public CityBuildingsFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(packed_);
    city_ = AddCity(kOwnCity, kTileFive, kTileFive);
    ASSERT_NE(city_, nullptr);
    ASSERT_EQ(Shown(*city_), "Builds");
    // Drops what was recorded while the city was set up, since the tests compare the whole list.
    TakeCalls();
  }
  // The child "Hit" of the building's scene object.
  static engine::SceneObject* Hit(engine::SceneObject* object) {
    // Gives null for a template without that child, so callers assert the result before they use
    // it.
    engine::Transform* hit = object->GetTransform()->Find("Hit");
    return hit ? hit->GetSceneObject() : nullptr;
  }

  std::shared_ptr<orvessa::ProceduralCity> city_;
};

TEST_F(OwnCityBuildings, ABuildingIsPlacedUnderBuildsTaggedWithItsIdAndInitedOnce) {
  struct Case {
    int64_t id;
    const char* prefab;
    const char* itemHolder;  // where the declutter item sits
  };
  // The two templates carry the declutter item in different places, so the id must reach it on the
  // root as well as on a child. An empty holder stands for the root.
  const Case cases[] = {{1, "House", ""}, {2, "Tower", "Base"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab);
    AddBuilding(kOwnCity, c.id, c.prefab, "{x = 1, y = 0, z = 2}");
    engine::SceneObject* object = WaitObject(kOwnCity, c.id);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTransform()->GetParent(), city_->_buildContainer->GetTransform());
    EXPECT_EQ(object->GetTransform()->LocalPosition(), engine::Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_TRUE(object->ActiveInHierarchy());
    // The argument includes inactive objects in the search, so a hidden part would still be found.
    auto* item = object->GetComponentInChildren<orvessa::TileCollideItem>(true);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetSceneObject()->GetName(),
              std::string(c.itemHolder).empty() ? object->GetName() : c.itemHolder);
    EXPECT_EQ(item->attchID, c.id);
    // The extra frames would bring a repeated "Init" to light. The list is emptied by the check,
    // so the second building starts with a clean one.
    StepFrames(10);
    EXPECT_EQ(TakeCalls(), Strings{"Init " + std::to_string(c.id) + " 7"})
        << "the script is told once";
    // The manager finds the building by its id alone, without the city.
    EXPECT_EQ(orvessa::BuildManager::GetBuildObject(c.id, false), object);
  }
}

TEST_F(OwnCityBuildings, ADataUpdateThatMovesOrSwapsTheTemplateRebuildsThenTellsTheScript) {
  AddBuilding(kOwnCity, 1, "House", "{x = 1, y = 0, z = 2}");
  const auto building = Building(kOwnCity, 1);
  ASSERT_NE(WaitObject(kOwnCity, 1), nullptr);
  TakeCalls();
  struct Case {
    const char* what;
    const char* update;
    bool rebuilt;
    float x;
    const char* name;
  };
  // The cases build on each other. The offset goes from 1 to 4, then House becomes Tower, then
  // only the second id changes from 10 to 99, and last both offset and template change. Reordering
  // them would alter what each one tests.
  const Case cases[] = {
      {"a new offset", "pos = {x = 4, y = 0, z = 2}, lPrefab = 'House'", true, 4.0f, "house"},
      {"a new template", "pos = {x = 4, y = 0, z = 2}, lPrefab = 'Tower'", true, 4.0f, "tower"},
      {"only the second id", "pos = {x = 4, y = 0, z = 2}, lPrefab = 'Tower', bid = 99", false,
       4.0f, "tower"},
      {"both", "pos = {x = 6, y = 0, z = 2}, lPrefab = 'House'", true, 6.0f, "house"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // For a rebuild this object may be gone after the update. Later the pointer is only compared,
    // never followed, and only where no rebuild is due.
    engine::SceneObject* before = building->buildObject.Get();
    ASSERT_NE(before, nullptr);
    Run(std::string("BuildManager.UpdateBuildEntity(7, {id = 1, ") + c.update + "})");
    // The script writes the x of the object it sees at that moment. An update told too early would
    // name the old x, such as 1 instead of 4, or "none".
    const std::string told = "OnDataUpdate 1 7 at x " + std::to_string(static_cast<int>(c.x));
    if (c.rebuilt) {
      EXPECT_TRUE(TakeCalls().empty()) << "the script waits for the rebuild";
      // Offset and name are both needed to recognise the new object. In the second case x is 4
      // before and after, so only the name tells; in the first only x does.
      ASSERT_TRUE(StepUntil([&] {
        engine::SceneObject* now = building->buildObject.Get();
        return now && now->GetTransform()->LocalPosition().x == c.x &&
               now->GetName().rfind(c.name, 0) == 0;
      }));
    }
    engine::SceneObject* after = building->buildObject.Get();
    ASSERT_NE(after, nullptr);
    // A search from position 0 matches only at the start, so the name may carry a suffix after the
    // template's lower-case name.
    EXPECT_EQ(after->GetName().rfind(c.name, 0), 0u) << after->GetName();
    EXPECT_EQ(after->GetTransform()->GetParent(), city_->_buildContainer->GetTransform());
    // The new object comes from a fresh template instance, so it has to be tagged with the
    // building's id again.
    EXPECT_EQ(after->GetComponentInChildren<orvessa::TileCollideItem>(true)->attchID, 1);
    if (!c.rebuilt) {
      // A change of the second id alone must keep the very same object, not an equal one.
      EXPECT_EQ(after, before);
    }
    // These frames let a late or doubled call show up before the list is compared as a whole.
    StepFrames(5);
    EXPECT_EQ(TakeCalls(), Strings{told}) << "no \"Init\" again, one update seen on the new object";
  }
}

TEST_F(OwnCityBuildings, TheBuildingsCollidersAreOnOnlyWhileTheCameraIsCloseEnoughToSelect) {
  AddBuilding(kOwnCity, 1, "House");
  engine::SceneObject* object = WaitObject(kOwnCity, 1);
  ASSERT_NE(object, nullptr);
  auto* visible = object->GetComponent<orvessa::LodAutoVisible>();
  ASSERT_NE(visible, nullptr);
  // The single threshold is the selection distance, and the cases below show on which side of it
  // the colliders are on.
  EXPECT_EQ(visible->_lodArray, std::vector<float>{orvessa::World::DistBuildSelectable});
  engine::SceneObject* hit = Hit(object);
  ASSERT_NE(hit, nullptr);
  // One frame passes so that the visibility component can act on the new object before its state
  // is read.
  Step();
  EXPECT_FALSE(hit->ActiveSelf()) << "at the fixture's distance of 20";
  struct Case {
    float distance;
    bool active;
  };
  // The distance goes in, to the exact limit, out and in again. The limit itself still counts as
  // close. The last case leaves the camera at 8, which the building placed afterwards relies on.
  const Case cases[] = {
      {5.0f, true}, {orvessa::World::DistBuildSelectable, true}, {15.0f, false}, {8.0f, true}};
  for (const Case& c : cases) {
    SetDistance(c.distance);
    EXPECT_EQ(hit->ActiveSelf(), c.active) << "distance " << c.distance;
  }
  // A building placed while the camera is close has its colliders on at once.
  AddBuilding(kOwnCity, 2, "Tower");
  // No further step follows the wait, so the colliders must be on by the time the object is handed
  // out.
  engine::SceneObject* near = WaitObject(kOwnCity, 2);
  ASSERT_NE(near, nullptr);
  EXPECT_TRUE(Hit(near)->ActiveSelf());
}

// The foreign city 8 on the view's tile and the own city 7 six grids east.
class ForeignCityRequest : public CityBuildingsFixture {
 protected:
  // The events of adding the cities are dropped before the focus moves, so the list then holds
  // only what the move itself caused. Each test therefore starts with a request for city 8 that is
  // still unanswered.
  void SetUp() override {
    ASSERT_TRUE(packed_);
    own_ = AddCity(kOwnCity, kTileFive + 6000, kTileFive);
    foreign_ = AddCity(kForeignCity, kTileFive, kTileFive);
    ASSERT_NE(own_, nullptr);
    ASSERT_NE(foreign_, nullptr);
    TakeEvents();
    ASSERT_EQ(Shown(*foreign_), "Center");
    FocusOn(kForeignCity);
  }
  // The focus moves to the city `to` at level 0 as a view move tells the cities: the city in
  // focus so far, then the new one. (Without map data no ground tile is in view, so the
  // streaming manager's own nearest-city search finds none.)
  void FocusOn(int64_t to) {
    // There are only two cities, so the one losing the focus is simply the other one. Both are
    // told the same new id, and both must be registered before this is called.
    const int64_t from = to == kOwnCity ? kForeignCity : kOwnCity;
    orvessa::World::GetCityByID(from)->OnFocusCityChanged(0, to);
    orvessa::World::GetCityByID(to)->OnFocusCityChanged(0, to);
  }

  std::shared_ptr<orvessa::ProceduralCity> own_;
  std::shared_ptr<orvessa::ProceduralCity> foreign_;
};

TEST_F(ForeignCityRequest, TheScriptsLateAnswerSwitchesTheCityToItsGeneratedBuildings) {
  const Strings events = TakeEvents();
  // The focus move in SetUp sent the request. A second one would make the scripts load the city
  // twice.
  EXPECT_EQ(std::count(events.begin(), events.end(), "EVT.Build.AddRequestLoad 8"), 1);
  EXPECT_EQ(Shown(*foreign_), "Center") << "nothing to show before the scripts answer";
  // Time alone must not switch the view; only the answer may.
  StepFrames(10);
  EXPECT_EQ(Shown(*foreign_), "Center");

  Run("AnswerRequest(8)");
  // No frame is stepped between the answer and this check: the switch happens inside the action
  // the script calls, before the buildings have their scene objects.
  EXPECT_EQ(Shown(*foreign_), "Builds");
  for (const int64_t id : {21, 22}) {
    SCOPED_TRACE(id);
    engine::SceneObject* object = WaitObject(kForeignCity, id);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTransform()->GetParent(), foreign_->_buildContainer->GetTransform());
    EXPECT_TRUE(object->ActiveInHierarchy());
    EXPECT_EQ(object->GetComponentInChildren<orvessa::TileCollideItem>(true)->attchID, id);
  }
  StepFrames(5);
  const Strings calls = TakeCalls();
  // Entries are counted one by one, because the two buildings may load in either order and the
  // list can hold other calls as well.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Init 21 8"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Init 22 8"), 1);
  EXPECT_TRUE(orvessa::BuildManager::GetBuildsInCity(kForeignCity, false)->IsUsing());
  // The own city lost the focus in SetUp, so it stays on its centre while the foreign one shows
  // buildings.
  EXPECT_EQ(Shown(*own_), "Center");
}

TEST_F(ForeignCityRequest, AnAnswerAfterTheFocusMovedAwayChangesNothing) {
  // Removes the load request made in SetUp, so that the next list holds only the events of the
  // move away.
  TakeEvents();
  FocusOn(kOwnCity);
  const Strings events = TakeEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "EVT.Build.AddRequestUnload 8"), 1)
      << "the request is released";
  EXPECT_EQ(Shown(*own_), "Builds");
  EXPECT_EQ(Shown(*foreign_), "Center");

  // The Lua side still keeps the action of the first request, so this calls it after the manager
  // has released that request.
  Run("AnswerRequest(8)");
  StepFrames(20);
  EXPECT_EQ(Shown(*foreign_), "Center") << "the late answer shows nothing";
  EXPECT_EQ(Shown(*own_), "Builds");
  const auto group = orvessa::BuildManager::GetBuildsInCity(kForeignCity, false);
  // The group exists all the same, because the answer adds its two buildings before it calls the
  // action.
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->IsUsing()) << "the released group stays due for freeing";
  // The late answer must cause neither a new load request nor a second release.
  EXPECT_TRUE(TakeEvents().empty());
  for (const int64_t id : {21, 22}) {
    const auto building = Building(kForeignCity, id);
    ASSERT_NE(building, nullptr);
    // Both outcomes are accepted: the object was never created, or it exists but is hidden under
    // the inactive container.
    engine::SceneObject* object = building->buildObject.Get();
    EXPECT_TRUE(!object || !object->ActiveInHierarchy()) << id << " is not on show";
  }
}

}  // namespace
}  // namespace city_buildings_test
