/*
 * Checks which tile groups count as visible and what follows for the cities and elements filed in
 * them. The tests add objects around tile (5, 5), generate and destroy tiles by hand through
 * world_, and compare the visible set, the loading state, the log and the level reports of the
 * element scripts. Scene objects arrive over later frames, so loading is awaited with StepUntil,
 * while the states in between are checked before the next step.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings/AppDefine.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/ProceduralCity.h"
#include "world/WorldRegistryFixture.h"
#include "world/objects/ProceduralElememt.h"

namespace {

using orvessa::ProceduralCity;
using orvessa::ProceduralElememt;
using orvessa::World;
using orvessa::WorldAccess;

// The visible groups with streaming unlocked, as the start-up leaves it: the view stands on
// ground tile (5, 5), so tiles 4 to 6 are in. The elements' script tables record their
// "OnLodChanged" calls in the global list `lods`.
class WorldVisiblesTest : public world_registry_test::WorldRegistryFixture {
 protected:
  WorldVisiblesTest() {
    Run(R"(
      lods = {}
      function ElementScript(name)
        return {name = name, OnLodChanged = function(self, old, new)
          lods[#lods + 1] = self.name .. " " .. tostring(old) .. " " .. tostring(new) end}
      end
    )");
    // Unlocked first, so that this step can already bring in the tiles around the view before a
    // test adds its objects.
    streaming_->EnableViewUpdate(true);
    Step();
  }
  // The log level is global and some tests raise it to 4. Resetting it here also covers a test
  // that a failed ASSERT ends early.
  ~WorldVisiblesTest() override { orvessa::AppDefine::LogDev = 0; }

  std::shared_ptr<ProceduralCity> AddCity(int64_t id, int x, int y) {
    World::AddCity(id, Params(x, y, "model = 'Hero'"), Table("return {}"));
    return World::GetCityByID(id);
  }
  // The id becomes part of the script table's name, so element 3 reports a change from 0 to 1 as
  // "elem3 0 1".
  std::shared_ptr<ProceduralElememt> AddElement(int64_t id, int x, int y) {
    World::AddElement(id, Params(x, y, "model = 'ElemModel', icon = 'ElemModel'"),
                      Table("return ElementScript('elem" + std::to_string(id) + "')"));
    return World::GetMonster(id);
  }
  // Passing false looks the group up without making one, so asking about an unknown tile does not
  // add it to the map.
  static bool IsVisible(int32_t key) {
    const auto group = World::GetProceduralGroup(key, false);
    for (const auto& visible : WorldAccess::Visibles()) {
      if (visible == group) return true;
    }
    return false;
  }
  // Taking the list also empties it, so each call returns just the reports since the last one.
  std::vector<std::string> TakeLods() { return testing_support::TakeList(lua_, "lods"); }
};

TEST_F(WorldVisiblesTest, ATileThatGoesTakesItsObjectsDownButTheOwnCityAndBringsThemBack) {
  ASSERT_TRUE(packed_);
  World::SetHotCityID(1);
  const auto own = AddCity(1, kTileFive, kTileFive);
  // The offsets of 600 to either side stay inside tile (5, 5); the count of 3 children below
  // depends on it.
  const auto other = AddCity(2, kTileFive + 600, kTileFive);
  const auto element = AddElement(3, kTileFive - 600, kTileFive);
  ASSERT_TRUE(
      StepUntil([&] { return own->IsLoaded() && other->IsLoaded() && element->IsLoaded(); }));
  const int32_t key = own->Key();
  EXPECT_TRUE(IsVisible(key));

  orvessa::AppDefine::LogDev = 4;
  world_->DestroyTile(5, 5);
  // The group has three members, but the own city is passed over, so the line counts 2.
  EXPECT_TRUE(log_.Contains("DestroyTile 5, 5, remove:2"));
  EXPECT_FALSE(IsVisible(key)) << "the group leaves the visible set";
  EXPECT_EQ(World::GetProceduralGroup(key, false)->Children().size(), 3u) << "and stays filed";
  EXPECT_TRUE(own->IsLoaded()) << "the own city is never taken down";
  EXPECT_EQ(other->GetMainObject(), nullptr);
  // The flag marks an object that lost its scene object as wanting a new one, which is what lets
  // the tile's return load it again.
  EXPECT_TRUE(other->IsNeedUpate());
  EXPECT_EQ(element->GetMainObject(), nullptr);
  EXPECT_TRUE(element->IsNeedUpate());

  world_->GenerateTile(5, 5, false);
  EXPECT_TRUE(IsVisible(key));
  ASSERT_TRUE(StepUntil([&] { return other->IsLoaded() && element->IsLoaded(); }))
      << "the members come back with the tile";
}

TEST_F(WorldVisiblesTest, ATileWithoutMembersLeavesTheVisibleSetEachTimeItGoes) {
  // The streaming manager destroys every tile it keeps outside its square on each update,
  // most of them without members and long gone: each time the group leaves the visible set
  // and the line reports nothing removed; a tile that never had a group reports nothing.
  orvessa::AppDefine::LogDev = 4;
  // Tile 30 lies far outside the streamed square. Nothing steps the scene in this test, so the
  // changes in visibility come from these direct calls alone.
  world_->GenerateTile(30, 30, false);
  const int32_t key = World::TileKey(30, 30);
  ASSERT_TRUE(IsVisible(key));
  for (int round = 0; round < 2; ++round) {
    // Cleared each round, so that the second round cannot pass on the line the first one logged.
    log_.Clear();
    world_->DestroyTile(30, 30);
    EXPECT_FALSE(IsVisible(key)) << "round " << round;
    EXPECT_TRUE(log_.Contains("DestroyTile 30, 30, remove:0")) << "round " << round;
    world_->GenerateTile(30, 30, false);
    EXPECT_TRUE(IsVisible(key)) << "round " << round;
  }
  world_->DestroyTile(31, 31);
  EXPECT_FALSE(log_.Contains("DestroyTile 31, 31")) << "no group, no line";
  EXPECT_EQ(World::GetProceduralGroup(World::TileKey(31, 31), false), nullptr);
}

TEST_F(WorldVisiblesTest, ARefreshNeverMakesAGroupAndTheMovableGroupJoinsTheVisibleSetOnce) {
  const size_t before = WorldAccess::Tiles().size();
  world_->GenerateTile(30, 30, true);
  EXPECT_EQ(WorldAccess::Tiles().size(), before) << "a refresh of an unknown tile makes nothing";
  EXPECT_EQ(World::GetProceduralGroup(World::TileKey(30, 30), false), nullptr);
  // Unlike the refresh above, a plain generate makes the group. The second call finds it visible
  // already and must not enter it again, which the count of 1 below checks.
  world_->GenerateTile(30, 30, false);
  world_->GenerateTile(30, 30, false);
  ASSERT_NE(World::GetProceduralGroup(World::TileKey(30, 30), false), nullptr);
  int movable = 0;
  int tile = 0;
  for (const auto& group : WorldAccess::Visibles()) {
    movable += group == WorldAccess::MovableGroup() ? 1 : 0;
    tile += group == World::GetProceduralGroup(World::TileKey(30, 30), false) ? 1 : 0;
  }
  EXPECT_EQ(movable, 1);
  EXPECT_EQ(tile, 1);
  // The scripts see the same set.
  EXPECT_EQ(Run("return #World.Instance.Visibles").at(0).AsInteger(),
            static_cast<int64_t>(WorldAccess::Visibles().size()));
}

TEST_F(WorldVisiblesTest, TheStartWaitsForTheOwnCityAndForEveryVisibleObjectThatWantsGenerating) {
  ASSERT_TRUE(packed_);
  EXPECT_FALSE(World::IsVisiableLoaded()) << "an empty map has no own city";
  World::SetHotCityID(1);
  const auto own = AddCity(1, kTileFive, kTileFive);
  // The id and the city are both known now, but no step has run since the city was added, so it
  // still counts as not loaded.
  EXPECT_FALSE(World::IsVisiableLoaded()) << "the own city has no scene object yet";
  ASSERT_TRUE(StepUntil([&] { return own->IsLoaded(); }));
  EXPECT_TRUE(World::IsVisiableLoaded());
  const auto element = AddElement(3, kTileFive, kTileFive);
  // The refresh is followed by no step, so the new element is among the visible objects while its
  // scene object is still to come. The answer therefore falls back to false although the own city
  // stays loaded.
  world_->GenerateTile(5, 5, true);
  EXPECT_FALSE(Run("return World.IsVisiableLoaded()").at(0).AsBool())
      << "a visible element waits for its scene object";
  ASSERT_TRUE(StepUntil([&] { return element->IsLoaded(); }));
  EXPECT_TRUE(World::IsVisiableLoaded());
}

TEST_F(WorldVisiblesTest, AZoomChangeReachesTheVisibleObjectsOnlyAndElementsHearTheLevel) {
  ASSERT_TRUE(packed_);
  const auto shown = AddElement(3, kTileFive, kTileFive);
  const auto away = AddElement(4, kTileFive + 20 * kTile, kTileFive);  // tile 25: not streamed
  ASSERT_TRUE(StepUntil([&] { return shown->IsLoaded(); }));
  // Drops what was reported while the element loaded, so that the exact comparison below sees the
  // zoom change alone.
  TakeLods();
  World::OnLodChanged(0, 1);
  // Comparing the whole list also shows that element 4, in a tile that is not visible, heard
  // nothing.
  EXPECT_EQ(TakeLods(), std::vector<std::string>{"elem3 0 1"}) << "the model stays from 0 to 1";
  // The refresh passes no old level, which the script prints as "nil". The new level is 0 and not
  // 1, because the call above only announced a change and did not alter the level the world holds.
  world_->RefreshVisablesElement();
  EXPECT_EQ(TakeLods(), std::vector<std::string>{"elem3 nil 0"}) << "the current level";
  (void)away;
}

TEST_F(WorldVisiblesTest, WithoutACallbackTheRemovedTilesReportIsADumpOfTheTileGroups) {
  AddElement(3, kTileFive, kTileFive);
  // An offset of 1000 still falls in tile (5, 5), so both elements count in the one "5,5 elem:2"
  // entry.
  AddElement(4, kTileFive, kTileFive + 1000);
  Run("World.UpdateRemoveTiles(nil) World.UpdateActivedTiles(nil)");
  EXPECT_TRUE(log_.Contains("-- CS.World Tiles:\n"));
  EXPECT_TRUE(log_.Contains("\n 5,5 elem:2"));
}

}  // namespace
