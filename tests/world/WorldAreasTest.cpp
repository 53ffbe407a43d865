#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/WorldEffectsFixture.h"

namespace {

using orvessa::World;

// The area maps of a 2 x 2 tile map: 20 x 20 cells, the byte of cell (x, y) is (x + y) % 5.
class WorldAreasTest : public world_effects_test::WorldEffectsFixture {
 protected:
  WorldAreasTest() {
    World::SetTileCountX(2);
    World::SetTileCountY(2);
  }
};

TEST_F(WorldAreasTest, LayerOneIsTheControlMapAndOtherIdsAreCustomMaps) {
  Run(R"(
    World.InitAreaDefine(1, {dataFile = 'data/areas/ctrl.bytes', areaIdMap = {[1] = 100, [3] = 300}})
    World.InitAreaDefine(7, {dataFile = 'data/areas/ctrl.bytes', areaIdMap = {[1] = 71}})
  )");
  struct Case {
    int64_t layer;
    int x, y;
    int area;
  };
  const Case cases[] = {
      {1, 1, 0, 100}, {1, 2, 1, 300},  // mapped bytes
      {1, 2, 0, 0},                    // a control byte without an id reads 0
      {7, 0, 1, 71},  {7, 4, 0, 4},    // a custom byte without an id reads as itself
      {1, 20, 0, 0},  {7, -1, 0, 0},   // outside the map
      {3, 1, 0, 0},                    // a layer never loaded
  };
  for (const Case& c : cases) {
    EXPECT_EQ(World::GetAreaDefine(c.layer, c.x, c.y), c.area)
        << "layer " << c.layer << " (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(WorldAreasTest, AnAreaMapThatCannotBeReadIsRefusedWhole) {
  struct Case {
    const char* param;
    std::string line;
  };
  const Case cases[] = {
      {"{}", "World.InitAreaDefine: area map 1 needs the text \"dataFile\""},
      {"{dataFile = 'data/areas/short.bytes'}", "[!]LoadControllArea size is wrong, 399!\n"},
      {"{dataFile = '../areas/ctrl.bytes'}", "../areas/ctrl.bytes"},
  };
  for (const Case& c : cases) {
    log_.Clear();
    Run(std::string("World.InitAreaDefine(1, ") + c.param + ")");
    EXPECT_GE(log_.CountContaining(c.line), 1) << c.param;
    EXPECT_EQ(World::GetAreaDefine(1, 1, 0), 0) << c.param;
  }
}

}  // namespace
