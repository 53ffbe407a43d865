/*
 * Checks how the map reader turns area layers, files of one byte per cell, into area ids. Each
 * test packs made-up layers, loads them as the control layer or as a numbered custom layer, sets a
 * table from byte to id and looks cells up. The two kinds differ on a byte the table does not
 * name: control gives 0, custom gives the byte.
 */
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

#include "world/World.h"
#include "world/mapdata/MapDataFixture.h"

namespace {

using map_data_test::MapDataFixture;
using orvessa::World;

// The default map: 40 × 40 tiles of 10 × 10 area cells, 400 × 400 bytes.
constexpr int kAreaColumns = 400;
constexpr int kAreaCells = kAreaColumns * kAreaColumns;

class MapAreaLayersTest : public MapDataFixture {
 protected:
  // A layer whose cell (x, y) holds (x + y) mod 7, with byte 200 at cell (399, 399).
  static std::string Layer(size_t size = kAreaCells) {
    std::string bytes(size, '\0');
    // Bytes run row by row, so index 803 is cell (3, 2) and holds 5.
    for (size_t i = 0; i < size; ++i) {
      bytes[i] = static_cast<char>((i % kAreaColumns + i / kAreaColumns) % 7);
    }
    // By the formula this cell would hold 0. A byte of 200 is negative as a signed char, so
    // finding its id shows that lookups read bytes as unsigned.
    if (size == kAreaCells) bytes[kAreaCells - 1] = static_cast<char>(200);
    return bytes;
  }
};

TEST_F(MapAreaLayersTest, ControlLayerMapsCellBytesToAreaIds) {
  ASSERT_TRUE(PackMapFiles({{"MapData/Control.bytes", Layer()}}));
  Reader().LoadControllArea("MapData/Control.bytes");
  EXPECT_EQ(Reader().GetControllArea(3, 2), 0) << "no id table yet";
  Reader().SetAreaIdMap({{5, 1005}, {200, 1200}, {0, 1000}});
  struct Case {
    int x, y, area;
  };
  // Cell (1, 0) holds byte 1, which the table does not name; the last four lie just outside each
  // edge. Byte 0 maps to 1000, so their 0 means "no cell" and not a cell holding 0.
  for (const Case& c : {Case{3, 2, 1005}, Case{0, 0, 1000}, Case{399, 399, 1200}, Case{1, 0, 0},
                        Case{-1, 0, 0}, Case{0, -1, 0}, Case{400, 0, 0}, Case{0, 400, 0}}) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(Reader().GetControllArea(c.x, c.y), c.area);
  }
}

TEST_F(MapAreaLayersTest, CustomLayerReturnsAnUnmappedByteItself) {
  ASSERT_TRUE(PackMapFiles({{"MapData/Weather.bytes", Layer()}}));
  // This 7 is the layer's number and has nothing to do with the 7 in the byte pattern.
  Reader().LoadCustomArea(7, "MapData/Weather.bytes");
  Reader().LoadControllArea("MapData/Weather.bytes");
  EXPECT_EQ(Reader().GetCustomArea(7, 3, 2), 5) << "no id table: the byte";
  Reader().SetCustomAreaIdMap(7, {{5, 55}});
  Reader().SetAreaIdMap({{5, 55}});
  EXPECT_EQ(Reader().GetCustomArea(7, 3, 2), 55);
  EXPECT_EQ(Reader().GetCustomArea(7, 4, 2), 6) << "a byte the table does not name";
  EXPECT_EQ(Reader().GetControllArea(4, 2), 0) << "the control layer gives 0 for it";
  EXPECT_EQ(Reader().GetCustomArea(7, 400, 2), 0);
  EXPECT_EQ(Reader().GetCustomArea(8, 3, 2), 0) << "a layer not loaded";
}

TEST_F(MapAreaLayersTest, LayersOfTheWrongSizeOrMissingAreRefused) {
  ASSERT_TRUE(PackMapFiles({{"MapData/Short.bytes", Layer(kAreaCells - 1)}}));
  // With byte 0 mapped to 1, a short layer kept by mistake would answer 1 at x = 0 and x = 399
  // below; in the custom layer, x = 5 would answer 5.
  Reader().SetAreaIdMap({{0, 1}});
  Reader().LoadControllArea("MapData/Short.bytes");
  EXPECT_TRUE(log_.Contains("[!]LoadControllArea size is wrong, 159999!\n"));
  Reader().LoadCustomArea(3, "MapData/Short.bytes");
  Reader().LoadControllArea("");
  EXPECT_TRUE(log_.Contains("== LoadControllArea Failed dataFile is empty."));
  Reader().LoadControllArea("MapData/None.bytes");
  EXPECT_TRUE(
      log_.Contains("== LoadControllArea Failed data file obj = null. MapData/None.bytes "));
  for (int x : {0, 5, 399}) {
    EXPECT_EQ(Reader().GetControllArea(x, 0), 0);
    EXPECT_EQ(Reader().GetCustomArea(3, x, 0), 0);
  }
}

TEST_F(MapAreaLayersTest, ALayerKeepsTheSizeItWasCheckedAgainst) {
  ASSERT_TRUE(PackMapFiles({{"MapData/Control.bytes", Layer()}}));
  Reader().LoadControllArea("MapData/Control.bytes");
  Reader().SetAreaIdMap({{200, 1200}});
  // A later, larger map does not make lookups read past the bytes.
  World::SetTileCountX(80);
  World::SetTileCountY(80);
  // With the new width of 800 this cell would be index 319599, beyond the 160000 bytes. With the
  // layer's own 400 it is the last byte, 200.
  EXPECT_EQ(Reader().GetControllArea(399, 399), 1200);
  EXPECT_EQ(Reader().GetControllArea(799, 799), 0);
}

TEST_F(MapAreaLayersTest, TheLayerSizeFollowsTheWorldsCellsPerTile) {
  // 5 cells per tile edge over 40 × 40 tiles: 200 × 200 bytes.
  World::TileCellCount = 5;
  ASSERT_TRUE(PackMapFiles({{"MapData/Coarse.bytes", std::string(40000, '\3')},
                            {"MapData/Fine.bytes", std::string(160000, '\3')}}));
  // 160000 bytes would fit 10 cells per tile edge, so the refusal shows that the expected size is
  // worked out from the current cell count.
  Reader().LoadControllArea("MapData/Fine.bytes");
  EXPECT_TRUE(log_.Contains("[!]LoadControllArea size is wrong, 160000!\n"));
  Reader().LoadControllArea("MapData/Coarse.bytes");
  Reader().SetAreaIdMap({{3, 33}});
  EXPECT_EQ(Reader().GetControllArea(199, 199), 33);
  // Index 200 exists, as cell (0, 1), and would give 33; the 0 shows that the column is checked by
  // itself.
  EXPECT_EQ(Reader().GetControllArea(200, 0), 0);
}

}  // namespace
