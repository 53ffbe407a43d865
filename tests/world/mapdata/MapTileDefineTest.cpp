/*
 * Tests the tile define file, in which a line gives a tile id, a bar and a list of objects that
 * belong to that kind of tile. Load packs and reads such a text, and Kind looks up the result by
 * id. The tests follow the object fields into the stored data, then separate the faults that cost
 * one object from those that end the read.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/mapdata/MapDataFixture.h"

namespace {

using map_data_test::MapDataFixture;
using orvessa::MapObjectData;
using orvessa::MapTileData;

class MapTileDefineTest : public MapDataFixture {
 protected:
  void Load(const std::string& text, const std::string& name = "Kinds") {
    ASSERT_TRUE(PackMapFiles({{"MapData/" + name + ".td.txt", text}}));
    Reader().LoadTileDefine(name);
  }
  // Gives null for an unknown id without adding it to the map, so a lookup leaves the size checks
  // unaffected.
  std::shared_ptr<MapTileData> Kind(const std::string& id) {
    const auto& defines = Reader().GetTileDefineData();
    const auto found = defines.find(id);
    return found != defines.end() ? found->second : nullptr;
  }
};

TEST_F(MapTileDefineTest, ObjectFieldsGiveModeScaleAndRiverMark) {
  struct Case {
    std::string object;
    int mode;
    float scaleX, scaleY, scaleZ;
    bool reverseRiver;
  };
  // A seventh field alone scales all three axes, and an eighth changes nothing. Only with nine
  // fields does each axis get its own scale. The tenth marks a reversed river when it is 0; the 1
  // followed by a carriage return leaves the mark off.
  const std::vector<Case> cases = {
      {"1,pine,1,2,3,45,1.5", 1, 1.5f, 1.5f, 1.5f, false},
      {"2,rock,0,0,0,0,2,9", 2, 2.0f, 2.0f, 2.0f, false},
      {"0,oak,0,0,0,0,1,2,3", 0, 1.0f, 2.0f, 3.0f, false},
      {"7,oak,0,0,0,0,1,2,3,0", 7, 1.0f, 2.0f, 3.0f, true},
      {"7,oak,0,0,0,0,1,2,3,1\r", 7, 1.0f, 2.0f, 3.0f, false},
  };
  std::string text;
  for (size_t i = 0; i < cases.size(); ++i) {
    // Each case needs its own id, because a repeated id would end the read.
    text += "T" + std::to_string(i) + "|" + cases[i].object + "\n";
  }
  Load(text);
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.object);
    std::shared_ptr<MapTileData> kind = Kind("T" + std::to_string(i));
    ASSERT_NE(kind, nullptr);
    ASSERT_EQ(kind->objDataList.size(), 1u);
    const MapObjectData& object = *kind->objDataList[0];
    EXPECT_EQ(object._mode, c.mode);
    EXPECT_FLOAT_EQ(object._scale.x, c.scaleX);
    EXPECT_FLOAT_EQ(object._scale.y, c.scaleY);
    EXPECT_FLOAT_EQ(object._scale.z, c.scaleZ);
    EXPECT_EQ(object._reverseRiver, c.reverseRiver);
    EXPECT_EQ(object._lod, 0);
  }
  // After mode and name come x, y, z and yaw, here 1, 2, 3 and 45.
  const MapObjectData& pine = *Kind("T0")->objDataList[0];
  EXPECT_EQ(pine._prefabId, "pine");
  EXPECT_FLOAT_EQ(pine._pos.x, 1.0f);
  EXPECT_FLOAT_EQ(pine._pos.y, 2.0f);
  EXPECT_FLOAT_EQ(pine._pos.z, 3.0f);
  EXPECT_FLOAT_EQ(pine._yaw, 45.0f);
}

TEST_F(MapTileDefineTest, ShortAndBadObjectsAreDroppedAndTheRestOfTheLineKept) {
  // 6 fields: dropped without a word; a bad number: dropped with a warning; the line stays.
  Load("Grass|1,a,0,0,0,0;;2,b,0,0,x,0,1;0,c,0,0,0,0,1|ignored part\nLonely\n");
  std::shared_ptr<MapTileData> grass = Kind("Grass");
  ASSERT_NE(grass, nullptr);
  ASSERT_EQ(grass->objDataList.size(), 1u);
  EXPECT_EQ(grass->objDataList[0]->_prefabId, "c");
  EXPECT_EQ(Kind("Lonely"), nullptr);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(MapTileDefineTest, ATileIdDefinedAgainEndsTheRead) {
  Load(
      "A|0,t,0,0,0,0,1\nB|0,t,0,0,0,0,1\nDup|0,t,0,0,0,0,1\nC|0,t,0,0,0,0,1\n"
      "D|0,t,0,0,0,0,1\nE|0,t,0,0,0,0,1\nDup|0,t,0,0,0,0,1\nF|0,t,0,0,0,0,1\n");
  for (const std::string id : {"A", "B", "Dup", "C", "D", "E"}) {
    EXPECT_NE(Kind(id), nullptr) << id;
  }
  // F stands after the second Dup, where reading has stopped; the six ids before it stay stored.
  EXPECT_EQ(Kind("F"), nullptr);
  EXPECT_EQ(Reader().GetTileDefineData().size(), 6u);
  // A repeated id is logged with the same message as a missing file.
  EXPECT_EQ(log_.CountContaining("Not found version.bad fileformat. Kinds\n"), 1);
}

TEST_F(MapTileDefineTest, AMissingDefineKeepsWhatWasReadAndClearingEmptiesIt) {
  Load("A|0,t,0,0,0,0,1\n");
  Reader().LoadTileDefine("Absent");
  // Unlike the extra objects, which a missing file empties, the defines outlive a failed load.
  EXPECT_NE(Kind("A"), nullptr);
  EXPECT_TRUE(log_.Contains("Not found version.bad fileformat. Absent\n"));
  Reader().ClearAllTileDefines();
  EXPECT_TRUE(Reader().GetTileDefineData().empty());
}

}  // namespace
