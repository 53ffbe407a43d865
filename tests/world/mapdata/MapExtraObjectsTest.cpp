/*
 * Tests the objects that a map's "_ext" file adds to single tiles. A line holds a tile key and
 * then objects separated by semicolons, and the reader stores them by tile. The tests cover how
 * keys map to tiles, how an error stops the read partway, and what a missing file does to objects
 * read earlier.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/mapdata/MapDataFixture.h"

namespace {

using map_data_test::MapDataFixture;
using orvessa::MapTileData;

// The header says 2 × 2, yet a test below stores objects for tile (3, 12): extra objects are not
// limited to the map's size.
constexpr const char* kExtraObjectsMap = "MapSize, 2, 2\nA,0\nB,0\nC,0\nD,0\n";

class MapExtraObjectsTest : public MapDataFixture {
 protected:
  // A failed ASSERT leaves only this helper, not the test that called it.
  void Load(const std::string& extras, const std::string& name = "Extra") {
    ASSERT_TRUE(PackMapFiles({{"MapData/" + name + ".txt", kExtraObjectsMap},
                              {"MapData/" + name + "_ext.txt", extras}}));
    Reader().LoadMapData(name);
  }
  // A tile without data and a tile with an empty list both count as 0.
  size_t CountAt(int x, int y) {
    std::shared_ptr<MapTileData> data = Reader().GetMapExtrenDefine(x, y);
    return data ? data->objDataList.size() : 0;
  }
};

// The key is y * 100 + x, so 1203 splits into y = 12 and x = 3.
TEST_F(MapExtraObjectsTest, KeysNameTilesAndObjectsTakeTheTileDefineFields) {
  // Key 1203 is tile (3, 12); six fields give scale 1, fields past the ninth are ignored.
  Load("1203;0,rock,1,0,2,90;1,pine,0,0,0,0,2\n-1;0,lost,0,0,0,0\n5;2,hut,0,0,0,0,1,2,3,0\n");
  std::shared_ptr<MapTileData> data = Reader().GetMapExtrenDefine(3, 12);
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->objDataList.size(), 2u);
  EXPECT_EQ(data->objDataList[0]->_prefabId, "rock");
  EXPECT_FLOAT_EQ(data->objDataList[0]->_scale.y, 1.0f);
  EXPECT_FLOAT_EQ(data->objDataList[0]->_yaw, 90.0f);
  EXPECT_FLOAT_EQ(data->objDataList[1]->_scale.z, 2.0f);
  const auto& hut = *Reader().GetMapExtrenDefine(5, 0)->objDataList[0];
  EXPECT_FLOAT_EQ(hut._scale.z, 3.0f);
  // In a tile define, a tenth field of 0 sets this mark; here it has no effect.
  EXPECT_FALSE(hut._reverseRiver);
  // Key -1 is read and not stored.
  EXPECT_EQ(CountAt(99, -1), 0u);
  EXPECT_TRUE(Emitted().empty());
}

TEST_F(MapExtraObjectsTest, ATileTheKeyCannotNameGetsNoOtherTilesObjects) {
  // Key 100 is tile (0, 1); tile (100, 0) would share that key, and gets nothing.
  Load("100;0,rock,0,0,0,0\n");
  EXPECT_EQ(CountAt(0, 1), 1u);
  EXPECT_EQ(CountAt(100, 0), 0u);
  // Tile (-100, 2) also works out to key 100, as 200 - 100, so a negative x must be rejected too.
  EXPECT_EQ(CountAt(-100, 2), 0u);
}

TEST_F(MapExtraObjectsTest, AnErrorEndsTheReadSendsTheEventAndLogsTheLine) {
  struct Case {
    std::string secondLine;
    std::string why;
  };
  const std::vector<Case> cases = {{"7;0,rock,0,0,x,0", "a bad number"},
                                   {"7;0,rock,0,0,0", "five fields"},
                                   {"seven;0,rock,0,0,0,0", "a key that is no number"},
                                   {"1;0,rock,0,0,0,0", "a key stored twice"}};
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].why);
    log_.Clear();
    ClearEmitted();
    const std::string text =
        "1;0,first,0,0,0,0\n\n" + cases[i].secondLine + "\n3;0,third,0,0,0,0\n";
    Load(text, "Bad" + std::to_string(i));
    // In the last case the same key comes again, and the objects stored first stay as they were.
    EXPECT_EQ(CountAt(1, 0), 1u);
    EXPECT_EQ(CountAt(3, 0), 0u);
    EXPECT_EQ(Emitted(), std::vector<std::string>{"EVT.Game.BadDataFile"});
    EXPECT_EQ(log_.CountContaining("\nLine:2\nContent:" + text), 1);
  }
}

TEST_F(MapExtraObjectsTest, AMissingExtraFileEmptiesTheExtraObjects) {
  Load("1;0,first,0,0,0,0\n");
  ASSERT_TRUE(PackMapFiles({{"MapData/Plain.txt", kExtraObjectsMap}}));
  Reader().LoadMapData("Plain");
  EXPECT_EQ(CountAt(1, 0), 0u);
  EXPECT_TRUE(Emitted().empty());
}

}  // namespace
