// Cities moved by the scripts: the tile groups they are filed in, their scene objects, the
// own city's stored position and NPCs, and the move behind the city's animation group, in the
// world scene with the real asset cache, streaming and scripts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/components/Anim_Widget.h"
#include "world/CityNpcFixture.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/WorldRegistryFixture.h"

namespace {

using orvessa::Anim_Widget;
using orvessa::ProceduralCity;
using orvessa::World;

class WorldCityMovesTest : public world_registry_test::WorldRegistryFixture {
 protected:
  std::shared_ptr<ProceduralCity> AddCity(int64_t id, int x, int y) {
    World::AddCity(id, Params(x, y, "model = 'Hero'"), Table("return {}"));
    return World::GetCityByID(id);
  }
  std::shared_ptr<ProceduralCity> AddLoadedCity(int64_t id, int x, int y) {
    auto city = AddCity(id, x, y);
    EXPECT_TRUE(GenerateUntil(city, [&] { return city->IsLoaded(); }));
    return city;
  }
  static bool InGroup(const std::shared_ptr<ProceduralCity>& city, int x, int y) {
    const auto group = World::GetProceduralGroup(orvessa::ProceduralBase::MakeKey(x, y), false);
    if (!group) return false;
    for (const auto& member : group->Children()) {
      if (member == city) return true;
    }
    return false;
  }
  static bool GroupMarked(int x, int y) {
    const auto group = World::GetProceduralGroup(orvessa::ProceduralBase::MakeKey(x, y), false);
    return group && group->IsNeedUpdate();
  }
  static void UnmarkGroups() {
    for (const auto& [key, group] : orvessa::WorldAccess::Tiles()) group->SetIsNeedUpdate(false);
  }
  static engine::Vector3 PositionOf(const ProceduralCity& city) {
    return city.GetMainObject()->GetTransform()->Position();
  }
};

// Within a tile the city keeps its group; across a border it changes groups, and the group it
// leaves is the one it is filed in, also when a re-add gave it coordinates of another tile.
TEST_F(WorldCityMovesTest, UpdateCityPosMovesTheCityAndRefilesItAcrossATileBorder) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* why;
    int readdX;  // a re-add with these coordinates before the move; 0 for none
    int toX;
    bool regrouped;
  };
  const Case cases[] = {
      {"within the tile", 0, kTileFive + 1000, false},
      {"across the border along x", 0, kTileFive + kTile, true},
      {"filed under tile 5 though re-added on tile 6", kTileFive + kTile, kTileFive + kTile + 1000,
       true},
  };
  int64_t id = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto city = AddLoadedCity(++id, kTileFive, kTileFive);
    if (c.readdX != 0) {
      World::AddCity(id, Params(c.readdX, kTileFive, "model = 'Hero'"), Table("return {}"));
    }
    ASSERT_TRUE(InGroup(city, kTileFive, kTileFive));
    UnmarkGroups();

    Run("World.UpdateCityPos(" + std::to_string(id) + ", " + std::to_string(c.toX) + ", " +
        std::to_string(kTileFive) + ")");
    EXPECT_EQ(city->Key(), orvessa::ProceduralBase::MakeKey(c.toX, kTileFive));
    const engine::Vector3 target = World::Coord2Pos(c.toX, kTileFive, 0);
    EXPECT_FLOAT_EQ(PositionOf(*city).x, target.x) << "the scene object follows";
    EXPECT_EQ(InGroup(city, kTileFive, kTileFive), !c.regrouped);
    EXPECT_TRUE(InGroup(city, c.toX, kTileFive));
    EXPECT_EQ(GroupMarked(c.toX, kTileFive), c.regrouped);
    // Filed where it stands: removal takes it out of that group.
    World::RemoveCity(id);
    EXPECT_FALSE(InGroup(city, c.toX, kTileFive));
  }
}

TEST_F(WorldCityMovesTest, OnlyTheOwnCityStoresItsNewPositionAndAnUnknownIdDoesNothing) {
  ASSERT_TRUE(packed_);
  World::SetHotCityID(7);
  AddCity(7, kTileFive, kTileFive);
  AddCity(8, kTileFive, kTileFive);
  World::SetHotCityPos(World::Coord2Pos(kTileFive, kTileFive, 0));
  Run("World.UpdateCityPos(8, " + std::to_string(kTileFive + 6000) + ", " +
      std::to_string(kTileFive) + ")");
  EXPECT_FLOAT_EQ(World::HotCityPos().x, 990.0f);
  Run("World.UpdateCityPos(7, " + std::to_string(kTileFive + 6000) + ", " +
      std::to_string(kTileFive + 12000) + ")");
  EXPECT_FLOAT_EQ(World::HotCityPos().x, 1026.0f);
  EXPECT_FLOAT_EQ(World::HotCityPos().z, 1062.0f);
  log_.Clear();
  Run("World.BeginUpdateCityPos() World.UpdateCityPos(70, 0, 0) World.UpdateCityPosWithAnim(70, 0, "
      "0)");
  EXPECT_TRUE(log_.Errors().empty());
  EXPECT_EQ(World::GetCityByID(70), nullptr);
}

// Behind an animation group on the city's root (or the root's parent) the city waits for the
// fade-in to complete, then moves, raises the city-building pulse and fades out; without a
// scene object it moves at once.
TEST_F(WorldCityMovesTest, UpdateCityPosWithAnimMovesWhenTheFadeInCompletes) {
  ASSERT_TRUE(packed_);
  const int toX = kTileFive + kTile;
  {
    SCOPED_TRACE("a city not loaded");
    const auto city = AddCity(30, kTileFive, kTileFive);
    ASSERT_EQ(city->GetMainObject(), nullptr);
    streaming_->PulseUpdateCityBuild = false;
    Run("World.UpdateCityPosWithAnim(30, " + std::to_string(toX) + ", " +
        std::to_string(kTileFive) + ")");
    EXPECT_TRUE(InGroup(city, toX, kTileFive)) << "moved at once";
    EXPECT_TRUE(streaming_->PulseUpdateCityBuild);
  }
  for (const bool onParent : {false, true}) {
    SCOPED_TRACE(onParent ? "the widget on the root's parent" : "the widget on the root");
    const int64_t id = onParent ? 32 : 31;
    const auto city = AddLoadedCity(id, kTileFive, kTileFive);
    engine::SceneObject* root = city->GetMainObject();
    engine::SceneObject* holder = root;
    if (onParent) {
      holder = engine::SceneObject::Create("Holder");
      root->GetTransform()->SetParent(holder->GetTransform());
    }
    auto* widget = holder->AddComponent<Anim_Widget>();
    int fadeIns = 0;
    int fadeOuts = 0;
    widget->OnFadeIn().AddListener([&fadeIns] { ++fadeIns; });
    widget->OnFadeOut().AddListener([&fadeOuts] { ++fadeOuts; });
    streaming_->PulseUpdateCityBuild = false;

    Run("World.UpdateCityPosWithAnim(" + std::to_string(id) + ", " + std::to_string(toX) + ", " +
        std::to_string(kTileFive) + ")");
    EXPECT_EQ(fadeIns, 1);
    EXPECT_TRUE(InGroup(city, kTileFive, kTileFive)) << "waits for the fade-in";
    EXPECT_FLOAT_EQ(PositionOf(*city).x, 990.0f);
    EXPECT_FALSE(streaming_->PulseUpdateCityBuild);

    // The template's completion binding.
    widget->PlayOnAnimComplete();
    EXPECT_TRUE(InGroup(city, toX, kTileFive));
    EXPECT_FALSE(InGroup(city, kTileFive, kTileFive));
    EXPECT_FLOAT_EQ(PositionOf(*city).x, World::Coord2Pos(toX, kTileFive, 0).x);
    EXPECT_TRUE(streaming_->PulseUpdateCityBuild);
    EXPECT_EQ(fadeOuts, 1);
    // The completion action was cleared: a later completion moves nothing again.
    Run("World.UpdateCityPos(" + std::to_string(id) + ", " + std::to_string(kTileFive) + ", " +
        std::to_string(kTileFive) + ")");
    widget->PlayOnAnimComplete();
    EXPECT_TRUE(InGroup(city, kTileFive, kTileFive));
    EXPECT_EQ(fadeOuts, 1);
  }
}

// A city removed while its fade-in runs is not moved when the fade-in completes, nor is the
// city registered after it (which may be given the same pooled object).
TEST_F(WorldCityMovesTest, ACityRemovedDuringTheFadeInIsNotMovedAfterwards) {
  ASSERT_TRUE(packed_);
  const auto city = AddLoadedCity(40, kTileFive, kTileFive);
  // The widget on the root's parent outlives the root, which the removal takes down.
  engine::SceneObject* holder = engine::SceneObject::Create("Holder");
  city->GetMainObject()->GetTransform()->SetParent(holder->GetTransform());
  auto* widget = holder->AddComponent<Anim_Widget>();
  Run("World.UpdateCityPosWithAnim(40, " + std::to_string(kTileFive + kTile) + ", " +
      std::to_string(kTileFive) + ")");
  World::RemoveCity(40);
  const auto other = AddCity(41, kTileFive, kTileFive);
  log_.Clear();
  widget->PlayOnAnimComplete();
  EXPECT_TRUE(log_.Errors().empty());
  EXPECT_EQ(World::GetCityByID(40), nullptr);
  EXPECT_TRUE(InGroup(other, kTileFive, kTileFive));
  EXPECT_FALSE(InGroup(other, kTileFive + kTile, kTileFive));
}

}  // namespace

namespace city_npc_test {
namespace {

// The own city's NPCs keep their place relative to the city when it moves.
class WorldCityMovesNpcTest : public CityNpcFixture {};

TEST_F(WorldCityMovesNpcTest, TheOwnCitysNpcsFollowItsMove) {
  ASSERT_TRUE(packed_);
  World::SetHotCityID(7);
  SetDistance(5.0f);
  AddNpc(8, std::string("lModel = '") + kWalker + "', lCity = 7, " +
                Path({{2.0f, 0.0f, 3.0f}, {2.1f, 0.0f, 3.0f}}));
  ASSERT_TRUE(WaitModel(8));
  const engine::Vector3 before = OffsetOf(8);
  for (const char* move : {"World.UpdateCityPos(7, 171000, 165000)",
                           "World.UpdateCityPosWithAnim(7, 171000, 177000)"}) {
    SCOPED_TRACE(move);
    Run(move);
    const engine::Vector3 cityNow = World::HotCityPos();
    const engine::Vector3 offset = ContainerOf(8)->GetTransform()->LocalPosition() - cityNow;
    EXPECT_NEAR(offset.x, before.x, 1e-3);
    EXPECT_NEAR(offset.z, before.z, 1e-3);
  }
  EXPECT_FLOAT_EQ(World::HotCityPos().x, 1026.0f);
  EXPECT_FLOAT_EQ(World::HotCityPos().z, 1062.0f);
}

}  // namespace
}  // namespace city_npc_test
