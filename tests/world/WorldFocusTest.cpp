#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/ProceduralCity.h"
#include "world/WorldRegistryFixture.h"

namespace {

using orvessa::AreaNameShowType;
using orvessa::ProceduralCity;
using orvessa::ProceduralLua;
using orvessa::World;

// Map coordinates of a world position along one axis (6 units a grid).
int Coord(float world) {
  return static_cast<int>(world * 1000.0f / 6.0f);
}

// The focus queries over registered cities and elements, with the view on the centre of ground
// tile (5, 5) (990, 990). The scripts' focus listener and camera-raise switch record what they
// hear in the global lists `focus` and `raises`.
class WorldFocusTest : public world_registry_test::WorldRegistryFixture {
 protected:
  WorldFocusTest() {
    Run(R"(
      focus = {} raises = {} moved = {}
      Events = {Emit = function(self, name, grid)
        moved[#moved + 1] = name .. " " .. grid.x .. "," .. grid.y end}
    )");
  }
  std::shared_ptr<ProceduralCity> AddCity(int64_t id, float x, float z) {
    World::AddCity(id, Params(Coord(x), Coord(z)),
                   Table("return {name = 'city" + std::to_string(id) + "'}"));
    return World::GetCityByID(id);
  }
  std::shared_ptr<ProceduralLua> AddElement(int64_t id, float x, float z) {
    World::AddElement(id, Params(Coord(x), Coord(z)),
                      Table("return {name = 'elem" + std::to_string(id) + "'}"));
    return World::GetMonster(id);
  }
  // Every tile group that exists joins the visible set, as when its tile came in.
  void ShowTiles() {
    for (const auto& [key, group] : orvessa::WorldAccess::Tiles()) {
      int32_t tx = 0;
      int32_t tz = 0;
      World::ParseTileKey(key, tx, tz);
      world_->GenerateTile(tx, tz, false);
    }
  }
  std::vector<std::string> TakeList(const char* name) {
    return testing_support::TakeList(lua_, name);
  }
};

TEST_F(WorldFocusTest, TheEdgesOfTheCameraRectangleCountAsTheCircleTestSays) {
  // rect: x min 0, z min 0, x max 10, z max 10.
  const engine::Vector4 rect(0.0f, 0.0f, 10.0f, 10.0f);
  struct Case {
    engine::Vector3 point;
    float radius;
    bool overlaps;
  } const cases[] = {
      {{5, 0, 5}, 0, true},      {{-1, 0, 5}, 1, true},   // touches the minimum x edge
      {{11, 0, 5}, 1, false},                             // touches the maximum x edge
      {{5, 0, -1}, 1, true},     {{5, 0, 11}, 1, false},  // likewise along z
      {{-1.5f, 0, 5}, 1, false}, {{10.5f, 0, 5}, 1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(World::CheckCircularInRect(c.point, c.radius, rect), c.overlaps)
        << c.point.x << "," << c.point.z << " r " << c.radius;
  }
  const auto seen =
      Run("return World.CheckCircularInRect({x = 11, y = 0, z = 5}, 1, {x = 0, y = 0, z = 10, w = "
          "10})");
  EXPECT_FALSE(seen.at(0).AsBool());
}

TEST_F(WorldFocusTest, TheNearestObjectInViewIsFoundAndTheCityAnswerIsTheNearestCityInView) {
  World::SetHotCityID(1);
  const auto own = AddCity(1, 1500.0f, 1500.0f);  // out of view
  std::shared_ptr<ProceduralLua> any;
  float distSqr = 0.0f;
  EXPECT_EQ(world_->GetNeastCity(990.0f, 990.0f, any, distSqr), own) << "nothing in view";
  EXPECT_EQ(any, nullptr);
  EXPECT_EQ(distSqr, std::numeric_limits<float>::max());

  const auto city = AddCity(2, 993.0f, 990.0f);
  const auto element = AddElement(3, 991.0f, 990.0f);
  ShowTiles();
  EXPECT_EQ(world_->GetNeastCity(990.0f, 990.0f, any, distSqr), city);
  EXPECT_EQ(any, element) << "the element lies nearer than the city";
  EXPECT_NEAR(distSqr, 1.0f, 0.01f);
  // The same from the scripts: three results.
  const auto seen = Run(R"(
    local city, any, d = World.Instance:GetNeastCity(990, 990)
    return city == World.GetCityByID(2), any == World.GetMonster(3), d)");
  EXPECT_TRUE(seen.at(0).AsBool());
  EXPECT_TRUE(seen.at(1).AsBool());
  EXPECT_NEAR(seen.at(2).AsNumber(), 1.0, 0.01);
}

TEST_F(WorldFocusTest, TheFocusAreaDropsFarObjectsAndNotifiesOnAnyChangeOfObjectAreaOrKind) {
  const auto city = AddCity(8, 990.0f, 990.0f);
  const auto element = AddElement(9, 990.0f, 990.0f);
  Run(R"(World.SetConfig({OnFocusAreaChanged = function(t, area, kind)
    focus[#focus + 1] = (t and t.name or "nil") .. " " .. area .. " " .. kind end}))");
  struct Step {
    std::shared_ptr<ProceduralLua> object;
    float distSqr;
    int32_t area;
    AreaNameShowType kind;
    std::vector<std::string> heard;
  } const steps[] = {
      {city, 81.0f, -1, AreaNameShowType::Element, {"city8 -1 1"}},  // 81 keeps the focus
      {city, 81.0f, -1, AreaNameShowType::Element, {}},              // nothing changed
      {city, 81.01f, -1, AreaNameShowType::Element, {"nil -1 1"}},   // dropped beyond 81
      {nullptr, 0.0f, -1, AreaNameShowType::Region, {"nil -1 2"}},   // only the kind changed
      {nullptr, 0.0f, 12, AreaNameShowType::Region, {"nil 12 2"}},   // only the area changed
      {element, 36.0f, 12, AreaNameShowType::Region, {"elem9 12 2"}},
      {element, 36.01f, 12, AreaNameShowType::Region, {"nil 12 2"}},
  };
  for (const Step& s : steps) {
    world_->SetFocusArea(s.object, s.distSqr, s.area, s.kind);
    EXPECT_EQ(TakeList("focus"), s.heard) << s.distSqr << " area " << s.area;
  }

  // "CityCheckDist" 4 drops a city beyond 4 units (16 squared); "ElemCheckDist" 2 beyond 2.
  Run("World.SetConfig({CityCheckDist = 4, ElemCheckDist = 2})");
  world_->SetFocusArea(city, 16.0f, 1, AreaNameShowType::Element);
  world_->SetFocusArea(city, 16.5f, 1, AreaNameShowType::Element);
  world_->SetFocusArea(element, 4.0f, 1, AreaNameShowType::Element);
  world_->SetFocusArea(element, 4.5f, 1, AreaNameShowType::Element);
  EXPECT_EQ(TakeList("focus"),
            (std::vector<std::string>{"city8 1 1", "nil 1 1", "elem9 1 1", "nil 1 1"}));

  // A value that is not a function removes the listener.
  Run("World.SetConfig({OnFocusAreaChanged = 3})");
  world_->SetFocusArea(city, 1.0f, 2, AreaNameShowType::Server);
  EXPECT_TRUE(TakeList("focus").empty());
  EXPECT_TRUE(Run("return World.Instance.OnFocusAreaChanged == nil").at(0).AsBool());
}

TEST_F(WorldFocusTest, TheCameraIsRaisedOverAnythingButACityAndOnlyWhenTheObjectChanges) {
  const auto city = AddCity(8, 990.0f, 990.0f);
  const auto element = AddElement(9, 990.0f, 990.0f);
  Run("World.Instance.EnableCameraBounceHeight = function(on) raises[#raises + 1] = tostring(on) "
      "end");
  for (const auto& object :
       std::vector<std::shared_ptr<ProceduralLua>>{nullptr, element, element, city, nullptr}) {
    world_->SetFocusRaise(object);
  }
  EXPECT_EQ(TakeList("raises"), (std::vector<std::string>{"true", "false", "true"}))
      << "the first none is the one given last (none at start)";
}

TEST_F(WorldFocusTest, TheViewCentreGridIsAnnouncedOnEachChangeAndFirstOnAFreshWorld) {
  // The streaming manager's view updates end with the world's; a new grid is told once.
  orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({1200.0f, 0.0f, 990.0f}, false);
  StepFrames(2);
  Run("World.UpdateViewPosition() World.UpdateViewPosition()");
  EXPECT_EQ(TakeList("moved"), std::vector<std::string>{"EUI.World.OnViewCenterMoved 200,165"});
  // A fresh world has seen no grid yet.
  World::ResetStatics();
  World::UpdateViewPosition();
  EXPECT_EQ(TakeList("moved"), std::vector<std::string>{"EUI.World.OnViewCenterMoved 200,165"});
}

TEST_F(WorldFocusTest, TheNearestCitySearchStopsAtTheFirstTileHoldingACity) {
  EXPECT_EQ(World::FindCityNeaset({990.0f, 0.0f, 990.0f}), nullptr) << "a map without cities";
  // The start tile (5, 5) spans 900 to 1080; its city is farther than the one beyond its edge,
  // but the search never looks beyond the start tile once it holds a city.
  const auto inStart = AddCity(1, 905.0f, 905.0f);
  // From the corner of the plane the search clamps its keys to the plane and meets the city.
  EXPECT_EQ(World::FindCityNeaset({-50.0f, 0.0f, -50.0f}), inStart);
  const auto beyond = AddCity(2, 1085.0f, 1075.0f);
  const engine::Vector3 nearEdge(1079.0f, 0.0f, 1075.0f);
  EXPECT_EQ(World::FindCityNeaset(nearEdge), inStart);
  EXPECT_EQ(World::FindCityNeaset({1200.0f, 0.0f, 1075.0f}), beyond) << "its own start tile";
  EXPECT_TRUE(
      Run("return World.FindCityNeaset({x = 1079, y = 0, z = 1075}) == World.GetCityByID(1)")
          .at(0)
          .AsBool());
}

}  // namespace
