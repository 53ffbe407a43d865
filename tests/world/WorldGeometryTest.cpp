#include <gtest/gtest.h>

#include <string>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/math/Vector3.h"
#include "support/LogCapture.h"
#include "world/World.h"

namespace {

using engine::Vector3;
using orvessa::World;

// Scripts convert between world positions and map coordinates on the default map (grid 6, 40 x
// 40 tiles of 180); the geometry is put back after each test.
class WorldGeometry : public orvessa_testing::ScriptFixture {
 protected:
  ~WorldGeometry() override {
    World::SetServerCount(1);
    World::SetGridSize(6.0f);
    World::SetTileSize(180.0f);
  }
  std::string Coord(const std::string& call) {
    const auto values = Run("local c = " + call + " return c.x .. ',' .. c.y");
    return values[0].AsString();
  }
  Vector3 Position(const std::string& call) {
    const auto values = Run("local p = " + call + " return p.x, p.y, p.z");
    return {static_cast<float>(values[0].AsNumber()), static_cast<float>(values[1].AsNumber()),
            static_cast<float>(values[2].AsNumber())};
  }
};

TEST_F(WorldGeometry, CoordinatesAndPositionsConvertBothWays) {
  EXPECT_EQ(Run("return World.MaxCoordX")[0].AsInteger(), 1200000);
  EXPECT_EQ(Position("World.Coord2Pos(1000, 2000)"), Vector3(6, 0, 12));
  EXPECT_EQ(Position("World.Coord2Pos(1000, 2000, -3)"), Vector3(6, 0, 12));
  EXPECT_EQ(Coord("World.Pos2Coord({x = 7200, y = 0, z = 7200})"), "0,0");
  EXPECT_EQ(Coord("World.Pos2Coord({x = -1, y = 0, z = 5})"), "-167,833");
  EXPECT_EQ(Coord("World.Pos2CoordAbsolute({x = 7200, y = 0, z = 7200})"), "1200000,1200000");
  // With two blocks per edge, index 1 is block column 0, row 1 and index 2 column 1, row 0.
  Run("World.ServerCount = 2");
  EXPECT_EQ(Position("World.Coord2Pos(1000, 0, 1)"), Vector3(6, 0, 7200));
  EXPECT_EQ(Position("World.Coord2Pos(1000, 0, 2)"), Vector3(7206, 0, 0));
}

TEST_F(WorldGeometry, GeometryThatWouldDivideByZeroIsRefused) {
  testing_support::LogCapture log;
  Run("World.GridSize = 0 World.ServerCount = -1");
  EXPECT_FLOAT_EQ(World::GridSize(), 6.0f);
  EXPECT_EQ(World::ServerCount(), 1);
  EXPECT_EQ(log.Errors().size(), 2u);
  // A tile smaller than a grid leaves a block no extent, and nothing to reduce by.
  World::SetTileSize(3.0f);
  EXPECT_EQ(Coord("World.Pos2Coord({x = 12, y = 0, z = 0})"), "2000,0");
}

}  // namespace
