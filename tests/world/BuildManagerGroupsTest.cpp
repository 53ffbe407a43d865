/*
 * Checks how the manager keeps, frees and reloads a city's building group, with time moved by a
 * test clock. Unloading a city announces it and keeps the group for a while, so the tests advance
 * the clock and step a frame before they look at what is left. Showing the city again takes the
 * group back into use, while a load request is either answered from the kept group or passed to
 * the scripts as an event carrying the action.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/BuildManagerFixture.h"

namespace {

using orvessa::BuildManager;
using Strings = std::vector<std::string>;

class BuildManagerGroupsTest : public build_manager_test::BuildManagerFixture {
 protected:
  // The city asks for its buildings; true when the manager answered at once.
  bool LoadAnsweredAtOnce(int64_t city) {
    bool loaded = false;
    // The flag is read right after the request, so an action that is merely handed to the scripts
    // counts as not answered.
    builds_->LoadBuildsByCity(city, [&loaded] { loaded = true; });
    return loaded;
  }
};

TEST_F(BuildManagerGroupsTest, AReleasedGroupAnswersAtOnceForSixtySecondsThenIsAskedForAgain) {
  struct Case {
    double secondsAway;
    bool answeredAtOnce;
    Strings events;
  };
  const Case cases[] = {
      {30.0, true, {"EVT.Build.AddRequestUnload 8"}},
      {60.5, false, {"EVT.Build.AddRequestUnload 8", "EVT.Build.AddRequestLoad 8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsAway);
    AddBuilding(kForeignCity, 1);
    builds_->UnloadBuildsByCity(kForeignCity);
    Clock().AdvanceMonotonic(c.secondsAway);
    Step();
    EXPECT_EQ(LoadAnsweredAtOnce(kForeignCity), c.answeredAtOnce);
    EXPECT_EQ(TakeEvents(), c.events);
    EXPECT_EQ(Building(kForeignCity, 1) != nullptr, c.answeredAtOnce);
    // Both cases use city 8 and building 1, so the group is put back in use and emptied before the
    // next round.
    builds_->ShowBuildByCity(kForeignCity);
    builds_->RemoveAllBuild(kForeignCity);
  }
}

TEST_F(BuildManagerGroupsTest, TheRequestedLoadActionRunsWhenTheScriptsCallIt) {
  bool loaded = false;
  builds_->LoadBuildsByCity(kForeignCity, [&loaded] { loaded = true; });
  EXPECT_FALSE(loaded);
  EXPECT_EQ(TakeEvents(), Strings{"EVT.Build.AddRequestLoad 8"});
  // b is the event's second argument, the action given to LoadBuildsByCity, so running it is what
  // sets the flag.
  Run("lastEvent.b()");
  EXPECT_TRUE(loaded);
}

TEST_F(BuildManagerGroupsTest, AGroupShownAgainBeforeItIsDueIsNotFreed) {
  AddBuilding(kForeignCity, 1);
  builds_->UnloadBuildsByCity(kForeignCity);
  Clock().AdvanceMonotonic(30.0);
  builds_->ShowBuildByCity(kForeignCity);
  Clock().AdvanceMonotonic(60.0);
  // It is now 90 seconds since the release, well past the limit of sixty, so only the showing in
  // between can have kept the group.
  Step();
  EXPECT_NE(Building(kForeignCity, 1), nullptr);
}

TEST_F(BuildManagerGroupsTest, FreeingAStaleGroupAfterClearAllLeavesTheCitysNewGroup) {
  AddBuilding(kForeignCity, 1);
  builds_->UnloadBuildsByCity(kForeignCity);
  const auto stale = BuildManager::GetBuildsInCity(kForeignCity, false);
  builds_->ClearAll();
  EXPECT_EQ(BuildManager::GetBuildsInCity(kForeignCity, false), nullptr);
  AddBuilding(kForeignCity, 2);
  const auto fresh = BuildManager::GetBuildsInCity(kForeignCity, false);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, stale);
  // The old release falls due here; freeing by city id alone would take the new group with
  // building 2 along.
  Clock().AdvanceMonotonic(61.0);
  Step();
  EXPECT_EQ(BuildManager::GetBuildsInCity(kForeignCity, false), fresh);
  EXPECT_NE(Building(kForeignCity, 2), nullptr);
}

TEST_F(BuildManagerGroupsTest, HidingMarksTheGroupUnusedWithoutReleasingIt) {
  AddBuilding(kForeignCity, 1);
  Clock().AdvanceMonotonic(5.0);
  builds_->HideBuildByCity(kForeignCity);
  const auto group = BuildManager::GetBuildsInCity(kForeignCity, false);
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->isUsing);
  EXPECT_GT(group->unusedTime, 5.0f);
  Clock().AdvanceMonotonic(120.0);
  Step();
  EXPECT_NE(Building(kForeignCity, 1), nullptr) << "only released groups are freed";
  builds_->ShowBuildByCity(kForeignCity);
  EXPECT_TRUE(group->isUsing);
  // -1 is the mark of a group in use.
  EXPECT_EQ(group->unusedTime, -1.0f);
}

TEST_F(BuildManagerGroupsTest, ShowingAndHidingTheOwnCitySwitchesTheNpcFocus) {
  builds_->HideBuildByCity(kOwnCity);
  EXPECT_FALSE(builds_->isFocusOnMyCity);
  builds_->ShowBuildByCity(kForeignCity);
  EXPECT_FALSE(builds_->isFocusOnMyCity);
  builds_->ShowBuildByCity(kOwnCity);
  EXPECT_TRUE(builds_->isFocusOnMyCity);
}

}  // namespace
