/*
 * Tests how the lines of a tile map become tiles at grid positions. An optional MapSize header
 * sets the width and height and updates the world's tile counts; without it the world's current
 * width decides where rows break. With several servers the map is repeated in a square of blocks,
 * which limits the sizes that can be accepted. The tests load through the shared reader and
 * compare both its tiles and the world's static counts.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/World.h"
#include "world/mapdata/MapDataFixture.h"

namespace {

using map_data_test::MapDataFixture;
using orvessa::MapTileReference;
using orvessa::World;

class MapTileMapTest : public MapDataFixture {
 protected:
  // Packs the tile map "MapData/<name>.txt" with an empty extra-object file and reads it.
  void Load(const std::string& text, const std::string& name = "Grid") {
    ASSERT_TRUE(
        PackMapFiles({{"MapData/" + name + ".txt", text}, {"MapData/" + name + "_ext.txt", ""}}));
    Reader().LoadMapData(name);
  }
  // The marker text keeps a missing tile apart from a tile whose id is empty.
  std::string IdAt(int x, int y) {
    std::shared_ptr<MapTileReference> tile = Reader().GetMapTileDefine(x, y);
    return tile ? tile->_tileId : "<none>";
  }
};

TEST_F(MapTileMapTest, HeaderPlacesTilesRowByRowAndSetsTheWorldsTileCounts) {
  // The last line ends in a carriage return, which must not spoil the rotation 45.5.
  Load("MapSize, 3, 2\nA,0\nB,90\nC,180\nD,270\nE,0\nF,45.5\r\n");
  const std::vector<std::pair<int, int>> places = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
  const std::string ids = "ABCDEF";
  for (size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(ids[i]);
    std::shared_ptr<MapTileReference> tile =
        Reader().GetMapTileDefine(places[i].first, places[i].second);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->_tileId, std::string(1, ids[i]));
    EXPECT_EQ(tile->_x, places[i].first);
    EXPECT_EQ(tile->_y, places[i].second);
  }
  EXPECT_FLOAT_EQ(Reader().GetMapTileDefine(2, 1)->_tileRot, 45.5f);
  EXPECT_EQ(Reader().GetMapDataTile().size(), 6u);
  EXPECT_EQ(World::TileCountX(), 3);
  EXPECT_EQ(World::TileCountY(), 2);
  EXPECT_EQ(Reader().GetMapTileDefine(3, 0), nullptr);
}

TEST_F(MapTileMapTest, WithoutHeaderTheWorldsWidthPlacesTilesAndTheCountsStay) {
  World::SetTileCountX(2);
  // Blank lines take no slot, so B follows A directly. With a width of 2, C is the third tile and
  // starts the second row.
  Load("A,0\n\n\nB,0\nC,0\n");
  EXPECT_EQ(IdAt(0, 0), "A");
  EXPECT_EQ(IdAt(1, 0), "B");
  EXPECT_EQ(IdAt(0, 1), "C");
  EXPECT_EQ(World::TileCountX(), 2);
  // 40 is the height the fixture set; without a header it is left alone.
  EXPECT_EQ(World::TileCountY(), 40);
}

TEST_F(MapTileMapTest, FlowFlagOnlyForAThirdFieldThatIsTheInteger1) {
  struct Case {
    std::string third;
    bool flow;
  };
  // The field has to read as an integer: "1.0" fails although its value is 1, while a trailing
  // carriage return is accepted.
  const std::vector<Case> cases = {{",1", true},    {",1\r", true},  {",2", false},
                                   {",yes", false}, {",1.0", false}, {"", false}};
  std::string text = "MapSize, 6, 1\n";
  // The third field brings its own comma, so the empty case makes a line with two fields.
  for (const Case& c : cases) text += "T,0" + c.third + "\n";
  Load(text);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("third field '" + cases[i].third + "'");
    std::shared_ptr<MapTileReference> tile = Reader().GetMapTileDefine(static_cast<int>(i), 0);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->_flowDirection, cases[i].flow);
  }
}

TEST_F(MapTileMapTest, BadLinesAreSkippedButKeepTheirSlots) {
  // The id alone, a rotation that is no number: both slots stay empty, later tiles keep theirs.
  Load("MapSize, 2, 2\nA,0\nLonely\nC,north\nD,0\n");
  EXPECT_EQ(IdAt(0, 0), "A");
  EXPECT_EQ(IdAt(1, 0), "<none>");
  EXPECT_EQ(IdAt(0, 1), "<none>");
  EXPECT_EQ(IdAt(1, 1), "D");
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(MapTileMapTest, HeaderCopiesTheMapIntoEveryServerBlock) {
  // Two servers make 2 × 2 blocks, so the two tiles appear 2 * 4 = 8 times.
  World::SetServerCount(2);
  Load("MapSize, 2, 1\nA,0\nB,0\n");
  const std::shared_ptr<MapTileReference> home = Reader().GetMapTileDefine(1, 0);
  ASSERT_NE(home, nullptr);
  // Blocks (1, 0), (0, 1) and (1, 1) hold the same objects.
  EXPECT_EQ(Reader().GetMapTileDefine(3, 0), home);
  EXPECT_EQ(Reader().GetMapTileDefine(1, 1), home);
  EXPECT_EQ(Reader().GetMapTileDefine(3, 1), home);
  EXPECT_EQ(Reader().GetMapDataTile().size(), 8u);
}

TEST_F(MapTileMapTest, HeaderSizesThatCannotBeMappedAreRefusedWhole) {
  struct Case {
    std::string header;
    int serverCount;
  };
  // Each side must be positive, and side times server count must stay below the limit: 500 * 2 and
  // 1000 * 1 are refused, while 499 * 2 = 998 is taken in the next test.
  const std::vector<Case> cases = {{"MapSize, 0, 4", 1},
                                   {"MapSize, 4, -1", 1},
                                   {"MapSize, 500, 4", 2},
                                   {"MapSize, 4, 500", 2},
                                   {"MapSize, 1000, 1", 1}};
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.header + " over " + std::to_string(c.serverCount));
    // A name of its own: the asset cache keeps what it loaded under a path.
    const std::string name = "Refused" + std::to_string(i);
    World::SetServerCount(c.serverCount);
    // The counts are set again for each case, so a case that changed them cannot affect the next
    // one.
    World::SetTileCountX(40);
    World::SetTileCountY(40);
    log_.Clear();
    Load(c.header + "\nA,0\nB,0\n", name);
    // Nothing was loaded earlier in this test, so an empty map shows that not even the valid tile
    // lines were used.
    EXPECT_TRUE(Reader().GetMapDataTile().empty());
    EXPECT_EQ(World::TileCountX(), 40);
    EXPECT_EQ(World::TileCountY(), 40);
    EXPECT_TRUE(log_.Contains("Failed load mapData, MapData/" + name + ".txt"));
    EXPECT_FALSE(log_.Errors().empty());
  }
}

TEST_F(MapTileMapTest, TheLargestMappableHeaderIsTaken) {
  World::SetServerCount(2);
  Load("MapSize, 499, 1\nA,0\n");
  EXPECT_EQ(World::TileCountX(), 499);
  // This is tile (0, 0) seen in block (1, 1): 0 + 499 and 0 + 1.
  EXPECT_NE(Reader().GetMapTileDefine(499, 1), nullptr);
}

TEST_F(MapTileMapTest, LinesPastTheHeadersSlotsAreIgnored) {
  // A fills the only slot; B is dropped with a log message, and the map is still accepted.
  Load("MapSize, 1, 1\nA,0\nB,0\n");
  EXPECT_EQ(IdAt(0, 0), "A");
  EXPECT_EQ(Reader().GetMapDataTile().size(), 1u);
  EXPECT_TRUE(log_.Contains("tile lines past MapSize 1 x 1 ignored"));
}

TEST_F(MapTileMapTest, AMissingMapKeepsTheMapReadBefore) {
  Load("MapSize, 1, 1\nA,0\n");
  Reader().LoadMapData("Nowhere");
  // A failed load replaces nothing, so the earlier tile can still be found.
  EXPECT_EQ(IdAt(0, 0), "A");
  EXPECT_TRUE(log_.Contains("Failed load mapData, MapData/Nowhere.txt"));
}

}  // namespace
