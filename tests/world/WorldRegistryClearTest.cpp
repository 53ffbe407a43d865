/*
 * Checks what wiping the world registry takes away and what it leaves, first through ClearAll in
 * C++ and then through the script's World.ClearMap. Fill registers the same small world before
 * each ClearAll, so one fixture can be filled and cleared repeatedly. Cities, elements and
 * creatures go in both modes, while the removeTiles flag decides whether the tile groups and the
 * visible list survive. The hot city's id and position outlast the clear.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "world/ProceduralCity.h"
#include "world/WorldRegistryFixture.h"
#include "world/objects/ProceduralCreature.h"

namespace {

using orvessa::World;
using orvessa::WorldAccess;

class WorldRegistryClearTest : public world_registry_test::WorldRegistryFixture {
 protected:
  // A city, an element and an effect; the city's tile group and the movable group in view.
  void Fill() {
    World::SetHotCityID(1);
    World::SetHotCityPos({1.0f, 2.0f, 3.0f});
    World::AddCity(1, Params(kTileFive, kTileFive), lua::LuaTable());
    // One kTile further along x than the city, so the two stand in different tile groups: the 2
    // that the removeTiles=false row expects.
    World::AddElement(2, Params(kTileFive + kTile, kTileFive), lua::LuaTable());
    world_->AddCreature(World::EffectTipKey, 1, 0, 0, "Fx", 1.0f, "");
    WorldAccess::Visibles() = {World::GetProceduralGroup(World::GetCityByID(1)->Key(), false),
                               WorldAccess::MovableGroup()};
  }
};

TEST_F(WorldRegistryClearTest, ClearingEmptiesTheRegistryAndKeepsTheTilesOnlyWhenAskedTo) {
  struct Case {
    bool removeTiles;
    size_t tiles;
    size_t visibles;
    const char* warning;
  };
  const Case cases[] = {
      {false, 2, 2, "World ClearAll rmtiles:False. _visibles:2"},
      {true, 0, 0, "World ClearAll rmtiles:True. _visibles:0"},
  };
  for (const Case& c : cases) {
    Fill();
    const auto city = World::GetCityByID(1);
    const auto creature = World::GetElementById(1);
    log_.Clear();
    world_->ClearAll(c.removeTiles);
    EXPECT_TRUE(log_.Contains(c.warning)) << c.warning;
    EXPECT_EQ(World::CityCount(), 0) << c.warning;
    EXPECT_EQ(World::GetElementNum(), 0) << c.warning;
    EXPECT_EQ(World::GetCreatureNum(), 0) << c.warning;
    EXPECT_EQ(world_->GetCreatureGroup(World::EffectTipKey, false), nullptr) << c.warning;
    EXPECT_TRUE(city->IsReleased()) << c.warning;
    EXPECT_TRUE(creature->IsReleased()) << c.warning;
    EXPECT_EQ(WorldAccess::Tiles().size(), c.tiles) << c.warning;
    // Groups that are kept must have lost their members. With removeTiles true the map is empty
    // and this body does not run.
    for (const auto& [key, group] : WorldAccess::Tiles()) {
      EXPECT_TRUE(group->Children().empty()) << c.warning;
    }
    EXPECT_EQ(WorldAccess::Visibles().size(), c.visibles) << c.warning;
    EXPECT_EQ(World::HotCityID, 1) << "the own city's id survives";
    EXPECT_FLOAT_EQ(World::HotCityPos().z, 3.0f) << "and its position";
  }
}

TEST_F(WorldRegistryClearTest, AClearedMapCallsTheScriptBackAndRemovesTheTilesUnlessTold) {
  Fill();
  // The first ClearMap passes no flag and drops the group of tile (5, 5). City 3 at 165000, 165000
  // then has to make that group anew, or the second call could not show that false keeps it.
  const auto seen = Run(R"(
    local called = 0
    World.ClearMap(function() called = called + 1 end)
    local afterDefault = World.GetProceduralGroup(World.TileKey(5, 5), false) == nil
    World.AddCity(3, {info = {x = 165000, y = 165000}})
    World.ClearMap(nil, false)
    return called, afterDefault, World.GetProceduralGroup(World.TileKey(5, 5), false) ~= nil,
           World.CityCount
  )");
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].AsInteger(), 1);
  EXPECT_TRUE(seen[1].AsBool()) << "removeTiles defaults to true";
  EXPECT_TRUE(seen[2].AsBool());
  EXPECT_EQ(seen[3].AsInteger(), 0);
}

}  // namespace
