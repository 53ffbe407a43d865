/*
 * Drives building entities, mostly through the Lua BuildManager calls, and checks the C++ side:
 * which adds are accepted, when an update reaches the present object or queues a rebuild, and what
 * hiding a city does. An entity outlives its object: IsNeedUpate marks it for generation, a run of
 * the queue clears the mark, and buildObject holds the object while there is one. Settling first
 * lets pending generation finish, so a mark seen afterwards comes from the call under test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/BuildManagerFixture.h"

namespace {

using orvessa::BuildManager;
using Strings = std::vector<std::string>;

class BuildEntityTest : public build_manager_test::BuildManagerFixture {};

TEST_F(BuildEntityTest, AddBuildNeedsACityATemplateAndAConfigTable) {
  struct Case {
    const char* name;
    int64_t city;
    const char* fields;
    bool made;
  };
  const Case cases[] = {
      {"complete", kOwnCity, "lPrefab = 'Building/a', config = {}", true},
      {"no template", kOwnCity, "config = {}", false},
      {"no config", kOwnCity, "lPrefab = 'Building/a'", false},
      {"config not a table", kOwnCity, "lPrefab = 'Building/a', config = 3", false},
      {"unregistered city", 99, "lPrefab = 'Building/a', config = {}", false},
      {"template leaving the assets", kOwnCity, "lPrefab = '../secret', config = {}", false},
      {"absolute template", kOwnCity, "lPrefab = '/etc/passwd', config = {}", false},
  };
  // Each case has its own id, so an entity made by an earlier case cannot be mistaken for this
  // one's.
  int64_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run("BuildManager.AddBuild(" + std::to_string(c.city) + ", {id = " + std::to_string(id) + ", " +
        c.fields + "}, {})");
    EXPECT_EQ(Building(c.city, id) != nullptr, c.made);
    ++id;
  }
}

TEST_F(BuildEntityTest, AddBuildForAPresentIdRefreshesThatEntityInPlace) {
  AddBuilding(kOwnCity, 1, "Building/a", "{x = 1, y = 0, z = 2}");
  const auto first = Building(kOwnCity, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->bid, 10);
  EXPECT_EQ(first->ElementType, orvessa::ElementTagType::Building);
  Settle(3);
  EXPECT_FALSE(first->IsNeedUpate()) << "its generation ran";
  const int queued = streaming_->GenQueueCount();
  AddBuilding(kOwnCity, 1, "Building/b", "{x = 4, y = 0, z = 5}");
  // The same pointer and a single child rule out a replacement or a second entity under the id.
  EXPECT_EQ(Building(kOwnCity, 1), first);
  EXPECT_EQ(BuildManager::GetBuildsInCity(kOwnCity, false)->Children.size(), 1u);
  EXPECT_FLOAT_EQ(first->localPos.x, 4.0f);
  EXPECT_TRUE(first->IsNeedUpate());
  EXPECT_EQ(streaming_->GenQueueCount(), queued + 1) << "queued again";
}

TEST_F(BuildEntityTest, ADataUpdateWithoutAChangeReachesThePresentObjectAtOnce) {
  AddBuilding(kOwnCity, 1, "Building/a");
  Settle(3);
  const auto building = Building(kOwnCity, 1);
  ASSERT_NE(building, nullptr);
  struct Case {
    const char* name;
    const char* update;
    bool withObject;
    Strings calls;
    bool rebuilt;
  };
  // The cases share one building and build on each other. The first update sets bid to 3 and still
  // causes no rebuild; the third moves the building to x = 9, and the fourth repeats that position
  // so that the template is the only change.
  const Case cases[] = {
      {"same data, object present",
       "lPrefab = 'Building/a', bid = 3",
       true,
       {"OnDataUpdate 1 7"},
       false},
      {"same data, no object", "lPrefab = 'Building/a'", false, {}, false},
      {"moved", "lPrefab = 'Building/a', pos = {x = 9, y = 0, z = 0}", true, {}, true},
      {"new template", "lPrefab = 'Building/b', pos = {x = 9, y = 0, z = 0}", true, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.withObject) GiveObject(building);
    Run(std::string("BuildManager.UpdateBuildEntity(7, {id = 1, ") + c.update + "})");
    EXPECT_EQ(TakeCalls(), c.calls);
    EXPECT_EQ(building->mUpdateParams.IsValid(), c.rebuilt) << "kept for the rebuilt object";
    EXPECT_EQ(building->IsNeedUpate(), c.rebuilt);
    Settle(3);
    EXPECT_FALSE(building->IsNeedUpate());
    if (c.rebuilt) {
      EXPECT_EQ(building->buildObject.Get(), nullptr) << "the old object went";
    }
    // Clears what this case left behind, so that the next one starts without kept parameters and,
    // unless it asks for one, without an object.
    building->mUpdateParams = lua::LuaTable();
    building->buildObject = nullptr;
  }
  EXPECT_EQ(building->bid, 0) << "bid defaults to 0 when an update leaves it out";
}

TEST_F(BuildEntityTest, AnUpdateWithATemplateLeavingTheAssetsChangesNothing) {
  AddBuilding(kOwnCity, 1, "Building/a", "{x = 1, y = 0, z = 0}");
  Settle(3);
  Run("BuildManager.UpdateBuildEntity(7, {id = 1, bid = 5, lPrefab = '../../x'})");
  const auto building = Building(kOwnCity, 1);
  // The update carried bid = 5, so the 10 shows that it was dropped whole, not just its template.
  EXPECT_EQ(building->bid, 10);
  EXPECT_FALSE(building->IsNeedUpate());
}

TEST_F(BuildEntityTest, UpdatesOfACityWithoutGroupWarnOthersAreSilent) {
  Run("BuildManager.UpdateBuildEntity(8, {id = 1, lPrefab = 'Building/a'})");
  EXPECT_EQ(TakeWarned(), Strings{"Missing BuildEntity by id=1"});
  // Adding building 1 gives the city its group; the update for the absent id 2 then passes without
  // a warning.
  AddBuilding(kOwnCity, 1);
  Run("BuildManager.UpdateBuildEntity(7, {id = 2, lPrefab = 'Building/a'})");
  EXPECT_EQ(TakeWarned(), Strings{});
}

TEST_F(BuildEntityTest, ATemplateTheCityCannotPlaceIsTriedEightTimesWhileTheQueueWaits) {
  const auto city = orvessa::World::GetCityByID(kOwnCity);
  ASSERT_NE(city, nullptr);
  engine::SceneObject* container = engine::SceneObject::Create("Builds");
  city->_buildContainer = engine::Ref<engine::SceneObject>(container);
  AddBuilding(kOwnCity, 1, "Building/first");
  AddBuilding(kOwnCity, 2, "Building/second");
  const std::string failedFirst = "BuildEnity load failed 2,not load prefab Building/first";
  const std::string failedSecond = "BuildEnity load failed 2,not load prefab Building/second";
  int firstAt = -1;
  int secondAt = -1;
  for (int frame = 1; frame <= 80 && secondAt < 0; ++frame) {
    Step();
    if (firstAt < 0 && log_.Contains(failedFirst)) firstAt = frame;
    if (secondAt < 0 && log_.Contains(failedSecond)) secondAt = frame;
    // The queue works on one entity at a time: the second may not fail before the first has given
    // up.
    if (firstAt < 0) {
      EXPECT_FALSE(log_.Contains(failedSecond)) << "the second waits its turn";
    }
  }
  // Eight attempts, ten end-of-frame waits apart, and a last step: 72 steps, three a frame.
  EXPECT_GE(firstAt, 23);
  // 72 steps at three a frame make 24 frames, with one allowed either way. The second is timed
  // from the first's failure, so it ends near frame 48, inside the loop's limit of 80.
  EXPECT_LE(firstAt, 25);
  EXPECT_GE(secondAt - firstAt, 23);
  EXPECT_LE(secondAt - firstAt, 25);
  EXPECT_EQ(log_.CountContaining(failedFirst), 1);
  EXPECT_EQ(Building(kOwnCity, 1)->buildObject.Get(), nullptr);
  // Giving up clears the mark too, though no object was made.
  EXPECT_FALSE(Building(kOwnCity, 1)->IsNeedUpate());
}

TEST_F(BuildEntityTest, DestroyingTheObjectCallsDestroyAndAsksForInitAgain) {
  AddBuilding(kOwnCity, 1);
  Settle(3);
  const auto building = Building(kOwnCity, 1);
  // Set by hand to give the hide a true value to reset.
  building->inited = true;
  GiveObject(building);
  builds_->HideBuildByCity(kOwnCity);
  EXPECT_EQ(TakeCalls(), Strings{"Destroy 1"});
  EXPECT_EQ(building->buildObject.Get(), nullptr);
  EXPECT_FALSE(building->inited);
  builds_->HideBuildByCity(kOwnCity);
  EXPECT_EQ(TakeCalls(), Strings{}) << "no object, no Destroy";
}

TEST_F(BuildEntityTest, TheUpgradeMarkAndTheActiveSwitchReachTheObject) {
  AddBuilding(kOwnCity, 1);
  const auto building = Building(kOwnCity, 1);
  engine::SceneObject* object = GiveObject(building, {"UpgradeMark"});
  engine::SceneObject* mark = object->GetTransform()->Find("UpgradeMark")->GetSceneObject();
  // The mark is switched by building id alone, while SetBuildActive below switches the whole
  // object.
  Run("BuildManager.SetUpgradeMark(1, false)");
  EXPECT_FALSE(mark->ActiveSelf());
  Run("BuildManager.SetUpgradeMark(1, true)");
  EXPECT_TRUE(mark->ActiveSelf());
  building->SetBuildActive(false);
  EXPECT_FALSE(object->ActiveSelf());
  Run("BuildManager.SetUpgradeMark(2, false)");  // no such building: nothing
}

}  // namespace
