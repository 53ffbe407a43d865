#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/math/Vector3.h"
#include "support/LogCapture.h"
#include "support/ScopedSettings.h"
#include "world/World.h"

namespace {

using engine::Vector3;
using orvessa::World;

// Every geometry setting of the world facade as a test found it, put back when the test ends
// however it ends.
class ScopedWorldGeometry {
 public:
  ~ScopedWorldGeometry() {
    World::SetGridSize(gridSize_);
    World::SetTileCountX(tileCountX_);
    World::SetTileCountY(tileCountY_);
    World::SetTileSize(tileSize_);
    World::SetServerCount(serverCount_);
    World::SetTileSizeB(tileSizeB_);
    World::SetTileSizeC(tileSizeC_);
    World::SetTileByGridSize(tileByGridSize_);
    World::SetBlockCoord(blockCoord_);
  }

 private:
  float gridSize_ = World::GridSize();
  int tileCountX_ = World::TileCountX();
  int tileCountY_ = World::TileCountY();
  float tileSize_ = World::TileSize();
  int serverCount_ = World::ServerCount();
  float tileSizeB_ = World::TileSizeB();
  float tileSizeC_ = World::TileSizeC();
  int tileByGridSize_ = World::TileByGridSize();
  int blockCoord_ = World::BlockCoord();
  testing_support::ScopedValue<float> unitMaxSize_{World::UnitMaxSize};
  testing_support::ScopedValue<int> tileCellCount_{World::TileCellCount};
  testing_support::ScopedValue<int> tilePieces_{World::TilePieceCountInLine};
};

// A script expression and the text of its results, joined by commas (tables of the geometry
// give their entries in key order: x, y, z, svrIdx).
struct ScriptCase {
  const char* expression;
  const char* expected;
};

// Scripts convert between world positions, map coordinates and tiles on the default map (grid
// 6, 40 x 40 tiles of 180); the geometry is put back after each test.
class WorldGeometry : public orvessa_testing::ScriptFixture {
 protected:
  WorldGeometry() {
    Run(R"(
      function Text(...)
        local parts = {}
        for _, v in ipairs({...}) do
          if type(v) == 'table' then
            local entries = {}
            for _, key in ipairs({'x', 'y', 'z', 'svrIdx'}) do
              if v[key] ~= nil then entries[#entries + 1] = tostring(v[key]) end
            end
            for _, entry in ipairs(v) do entries[#entries + 1] = tostring(entry) end
            parts[#parts + 1] = table.concat(entries, ',')
          else
            parts[#parts + 1] = tostring(v)
          end
        end
        return table.concat(parts, ',')
      end
    )");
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
  std::string Text(const std::string& expression) {
    return Run("return Text(" + expression + ")")[0].AsString();
  }
  void ExpectCases(const std::vector<ScriptCase>& cases) {
    for (const ScriptCase& c : cases) EXPECT_EQ(Text(c.expression), c.expected) << c.expression;
  }

  ScopedWorldGeometry geometry_;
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

TEST_F(WorldGeometry, TheSettingsStartAtTheMapsDefaults) {
  ExpectCases({
      {"World.TileSizeB, World.TileSizeC, World.UnitMaxSize", "60.0,45.0,6.0"},
      {"World.TileByGridSize, World.TileCellCount, World.BlockCoord", "30,10,3000"},
      {"World.TilePieceCountInLine", "3"},
      {"World.FixedStart, World.FixedCount", "-1,0,0,0,2,1,1,2"},
      {"World.MaxCoordX, World.MaxCoordY", "1200000,1200000"},
      {"World.MaxWorldPos, World.HalfWorldSizeX, World.HalfWorldSizeY",
       "7200.0,7200.0,3600.0,3600.0"},
  });
}

TEST_F(WorldGeometry, PositionsGiveCoordinatesServerIndicesAndTiles) {
  ExpectCases({
      // Beyond the far edge wraps into the block; left of or below the plane stays negative,
      // with no block.
      {"World.Pos2Coord3({x = 7200, y = 0, z = 7200})", "0,0,2"},
      {"World.Pos2Coord3({x = -1, y = 0, z = 5})", "-167,833,-1"},
      {"World.Pos2Coord3(5, -1)", "833,-167,-1"},
      {"World.Pos2Coord3(100, 5)", "16666,833,0"},
      // Tiles over the plane, clamped at both ends.
      {"World.Pos2TileXZ(190, 360)", "1,2"},
      {"World.Pos2TileXZ(-5, -0.001)", "0,0"},
      {"World.Pos2TileXZ(1e12, 7199.9)", "39,39"},
      {"World.Pos2TileXZ(0/0, 7200)", "0,39"},
      {"World.TileKey(-3, 55)", "55"},
      {"World.TileKey(12, 34)", "12034"},
      // Each index keeps to the room it has in a key, so that the key parses back.
      {"World.TileKey(50, 2000)", "50999"},
      {"World.ParseTileKey(World.TileKey(-7, 1234))", "0,999"},
      {"World.ParseTileKey(12034)", "12,34"},
      {"World.GetTileCenterPos({x = 190, y = 5, z = -3})", "270.0,0.0,90.0"},
      {"World.GetCellCenterPos({x = -1, y = 5, z = 46}, 45)", "-22.5,5.0,67.5"},
  });
  // The group key of the tile holding integer coordinates.
  EXPECT_EQ(World::TileKey(29999 / 1000 / World::TileByGridSize(), 0), 0);
  EXPECT_EQ(World::TileKey(30000 / 1000 / World::TileByGridSize(), 0), 1000);
  EXPECT_EQ(World::Pos2Coord(-1.0f, 5.0f), World::Pos2Coord(Vector3(-1, 0, 5)));
}

// The server index of Pos2Coord3 has the column in its low part, while Coord2Pos takes the
// column from the quotient: the server sends and takes indices in these two forms.
TEST_F(WorldGeometry, WithTwoBlocksAnEdgeTheTwoServerIndexLayoutsDiffer) {
  Run("World.ServerCount = 2");
  ExpectCases({
      {"World.Pos2Coord3({x = 7300, y = 0, z = 100})", "16666,16666,1"},
      {"World.Pos2Coord3(100, 7300)", "16666,16666,2"},
      // Index 1 is read back as column 0, row 1: the same coordinates land at z + 7200.
      {"World.Coord2Pos(1000, 2000, 1)", "6.0,0.0,7212.0"},
      {"World.Coord2Pos(1000, 2000, 2)", "7206.0,0.0,12.0"},
      {"World.Pos2TileXZ(1e9, 7300)", "79,40"},
  });
}

TEST_F(WorldGeometry, GridsPerTileAreTakenOnceFromTheDefaults) {
  Run("World.TileSize = 90");
  ExpectCases({
      {"World.MaxCoordX, World.TileByGridSize", "600000,30"},
      {"World.MaxWorldPos, World.HalfWorldSizeX", "3600.0,3600.0,1800.0"},
      {"World.GetTileCenterPos({x = 100, y = 0, z = 0})", "135.0,0.0,45.0"},
  });
  Run("World.GridSize = 3 World.TileByGridSize = 12 World.UnitMaxSize = 8");
  EXPECT_EQ(Text("World.TileByGridSize, World.UnitMaxSize"), "12,8.0");
}

TEST_F(WorldGeometry, DivisorSettingsAndCellWidthsOfZeroOrLessAreRefused) {
  testing_support::LogCapture log;
  Run("World.TileSizeB = 0 World.TileSizeC = -45 World.TileByGridSize = 0 World.BlockCoord = -1");
  EXPECT_EQ(Text("World.TileSizeB, World.TileSizeC, World.TileByGridSize, World.BlockCoord"),
            "60.0,45.0,30,3000");
  EXPECT_EQ(log.Errors().size(), 4u);
  EXPECT_EQ(Text("World.GetCellCenterPos({x = 1, y = 2, z = 3}, 0)"), "1.0,2.0,3.0");
  EXPECT_TRUE(log.Contains("World.GetCellCenterPos: a cell width of 0 refused"));
}

}  // namespace
