/*
 * Drives the world through its script bindings and checks the outcome through the native
 * accessors: a map reload, the always-show flags, a refresh request and the test monster list. The
 * elements' script tables write the zoom levels they are told into one Lua list, so a test can
 * read back which notifications arrived. Work that waits for a tick shows up only after frames are
 * stepped.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/lua/LuaTestHelpers.h"
#include "world/WorldEffectsFixture.h"
#include "world/WorldRegistryFixture.h"
#include "world/objects/ProceduralElememt.h"

namespace {

using orvessa::World;

// Deriving gives access to the protected field; the member pointer then applies to a plain
// element, so no FlagPeek object is ever created.
struct FlagPeek : orvessa::ProceduralElememt {
  static bool ShowFlagAlways(const orvessa::ProceduralElememt& o) {
    return o.*(&FlagPeek::_showFlagAlways);
  }
};

class WorldReloadTest : public world_effects_test::WorldEffectsFixture {
 protected:
  // Element `id` at the view's tile, with a script table that records "OnLodChanged" in the
  // global list `lods`.
  void AddElement(int64_t id) {
    // `lods or {}` keeps the entries of elements added earlier, as they all share the list.
    Run("lods = lods or {} World.AddElement(" + std::to_string(id) +
        ", {info = {x = " + std::to_string(kTileFive) + ", y = " + std::to_string(kTileFive) +
        "}}, {OnLodChanged = function(self, _, level) lods[#lods + 1] = level end})");
  }
};

TEST_F(WorldReloadTest, ReloadMapClearsTheWorldKeepsTheIconSetsAndCallsBackOnce) {
  // `ended` grows by one plus the argument count, so 1 means exactly one call without arguments; a
  // single call with one argument would give 2.
  Run(R"(
    World.AddIconsSet(7, {dataFile = 'data/icons/set.json'}, {})
    fx = World.PlayEffect('PlainFx', 3000, 3000, 0)
    ended = 0
    World.ReloadMap(function(...) ended = ended + 1 + select('#', ...) end)
  )");
  AddElement(12);
  StepFrames(5);
  EXPECT_EQ(Run("return ended").at(0), lua::Value(1));
  EXPECT_EQ(World::Instance()->GetCreatureByID(World::EffectTipKey, 1), nullptr);
  EXPECT_TRUE(World::FindIconSet(7));
  // Streaming runs again after the reload: a new element is taken in.
  EXPECT_NE(World::GetMonster(12), nullptr);
  EXPECT_FALSE(streaming_->IsLocked());
  // Without a function the reload runs all the same.
  Run("World.ReloadMap()");
  // No frame is stepped in between, so the element must be gone when the call returns.
  EXPECT_EQ(World::GetMonster(12), nullptr);
}

TEST_F(WorldReloadTest, TheAlwaysShowBatchSetsRegisteredElementsOnly) {
  AddElement(12);
  AddElement(13);
  // 99 is not registered and 'x' is no id; neither may stop the batch. Element 13 is registered
  // but unlisted, so it keeps its flag.
  Run("World.ShowFlagAlwaysBatch({12, 99, 'x'}, true)");
  EXPECT_TRUE(FlagPeek::ShowFlagAlways(*World::GetMonster(12)));
  EXPECT_FALSE(FlagPeek::ShowFlagAlways(*World::GetMonster(13)));
  for (const auto& group : orvessa::WorldAccess::Visibles()) EXPECT_TRUE(group->IsNeedUpdate());
  Run("World.ShowFlagAlwaysBatch({12}, false)");
  EXPECT_FALSE(FlagPeek::ShowFlagAlways(*World::GetMonster(12)));
}

TEST_F(WorldReloadTest, ARefreshRequestTellsTheVisibleElementsTheZoomLevelOnTheNextTick) {
  streaming_->EnableViewUpdate(true);
  AddElement(12);
  StepFrames(3);
  // Drops the levels recorded while the element settled, so that later entries come from the
  // request alone.
  testing_support::TakeList(lua_, "lods");
  Run("World.RequestRefreshElement()");
  EXPECT_TRUE(testing_support::TakeList(lua_, "lods").empty());
  Step();
  EXPECT_FALSE(testing_support::TakeList(lua_, "lods").empty());
}

TEST_F(WorldReloadTest, TestMonstersAreReplacedAndTheElementInfoStaysOffTheScripts) {
  // The second list replaces {1} and loses 'x', leaving two ids; the last result is nil because
  // scripts have no GetElementInfo.
  const auto seen = Run(R"(
    World.SetTestMonster({1})
    World.SetTestMonster({5, 6, 'x'})
    local ids = World.TestMonsters
    return #ids, ids[1], ids[2], World.GetElementInfo
  )");
  EXPECT_EQ(seen, (std::vector<lua::Value>{2, 5, 6, lua::Value()}));
  AddElement(12);
  World::PlayEffect("PlainFx", 3000, 6000, 0.0f, 1.0f, false);
  EXPECT_EQ(World::GetElementInfo(*World::GetMonster(12)),
            "12 [165000, 165000] type:ProceduralElememt");
  EXPECT_EQ(World::GetElementInfo(*World::Instance()->GetCreatureByID(World::EffectTipKey, 1)),
            "1 [3000, 6000] type:ProceduralCreature");
}

}  // namespace
