/*
 * Checks that paths leading out of their folder are refused, both as arguments of a load call and
 * as template names inside map files. The first test reads good data and shows that refused calls
 * leave it in place. The second mixes refused and good entries in three files and shows what is
 * kept beside them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/World.h"
#include "world/mapdata/MapDataFixture.h"

namespace {

using map_data_test::MapDataFixture;

class MapDataPathsTest : public MapDataFixture {};

// Names that would leave their folder are refused before anything reaches the asset cache:
// what was read before stays, and an error line names the name.
TEST_F(MapDataPathsTest, NamesThatLeaveTheirFolderAreRefused) {
  ASSERT_TRUE(PackMapFiles({{"MapData/Good.txt", "MapSize, 1, 1\nA,0\n"},
                            {"MapData/Good.td.txt", "A|0,t,0,0,0,0,1\n"},
                            {"MapData/Good.bytes", std::string(100, '\1')}}));
  Reader().LoadMapData("Good");
  Reader().LoadTileDefine("Good");
  Reader().LoadControllArea("MapData/Good.bytes");
  Reader().SetAreaIdMap({{1, 9}});
  // The explicit length 5 keeps the zero byte inside the name; without it the string would end at
  // "Go".
  const std::vector<std::string> names = {
      "../Good", "/etc/passwd", "\\Good", "C:Good", std::string("Go\0od", 5), "a/../../b"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    log_.Clear();
    Reader().LoadMapData(name);
    Reader().LoadTileDefine(name);
    Reader().LoadControllArea(name);
    Reader().LoadCustomArea(2, name);
    // Four load calls, one error each.
    EXPECT_EQ(log_.Errors().size(), 4u);
    EXPECT_FALSE(log_.Contains("can not load"));
    EXPECT_NE(Reader().GetMapTileDefine(0, 0), nullptr);
    EXPECT_EQ(Reader().GetTileDefineData().size(), 1u);
    EXPECT_EQ(Reader().GetControllArea(0, 0), 9);
    EXPECT_EQ(Reader().GetCustomArea(2, 0, 0), 0);
  }
  // A name below the folder is a name like any other.
  Reader().LoadMapData("Sub/Missing");
  EXPECT_TRUE(log_.Contains("MapData/Sub/Missing.txt"));
}

TEST_F(MapDataPathsTest, TemplateNamesInMapDataThatLeaveTheirFolderAreRefused) {
  ASSERT_TRUE(PackMapFiles({{"MapData/Paths.txt", "MapSize, 2, 1\n../up,0\nA,0\n"},
                            {"MapData/Paths_ext.txt", "1;0,../../secret,0,0,0,0\n"},
                            {"MapData/Paths.td.txt", "A|0,/abs,0,0,0,0,1;0,ok,0,0,0,0,1\n"}}));
  Reader().LoadMapData("Paths");
  Reader().LoadTileDefine("Paths");
  EXPECT_EQ(Reader().GetMapTileDefine(0, 0), nullptr);
  EXPECT_NE(Reader().GetMapTileDefine(1, 0), nullptr);
  // Key 1 is tile (1, 0), which the map does have, so the null comes from the refused template
  // name.
  EXPECT_EQ(Reader().GetMapExtrenDefine(1, 0), nullptr);
  // Three files hold a refused name, yet one event is sent.
  EXPECT_EQ(Emitted(), std::vector<std::string>{"EVT.Game.BadDataFile"});
  const auto& kinds = Reader().GetTileDefineData();
  ASSERT_EQ(kinds.count("A"), 1u);
  ASSERT_EQ(kinds.at("A")->objDataList.size(), 1u);
  EXPECT_EQ(kinds.at("A")->objDataList[0]->_prefabId, "ok");
}

}  // namespace
