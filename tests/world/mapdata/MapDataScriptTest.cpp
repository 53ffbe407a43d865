/*
 * Runs Lua chunks against the reader to check how its methods, fields, containers and errors look
 * from a script. The first test loads four kinds of map file and returns its findings as one
 * string joined with bars, so a single comparison covers them. The second checks that a wrongly
 * typed table raises an error a script can catch.
 */
#include <string>

#include <gtest/gtest.h>

#include "support/lua/LuaTestHelpers.h"
#include "world/mapdata/MapDataFixture.h"

namespace {

using map_data_test::MapDataFixture;
using testing_support::RunChunk;

class MapDataScriptTest : public MapDataFixture {};

// The scripts reach the reader in its own forms: `Instance` is the object, members are called
// with ':', fields read as values.
TEST_F(MapDataScriptTest, ScriptsReadTheMapThroughTheReader) {
  // The map's header makes it 2 × 2 tiles: 20 × 20 area cells.
  std::string area(400, '\0');
  // Cells lie row by row, 20 to a row, so byte 43 is cell (3, 2). Its value 5 becomes 77 through
  // the id map set in the script.
  area[3 + 20 * 2] = '\5';
  ASSERT_TRUE(PackMapFiles({{"MapData/Lua.txt", "MapSize, 2, 2\nTP_Grass,90,1\nTP_BlockOcean,0\n"},
                            {"MapData/Lua_ext.txt", "1;1,pine,0,0,0,0\n"},
                            {"MapData/Kinds.td.txt", "TP_Grass|2,hut,1,2,3,4,5\n"},
                            {"MapData/Area.bytes", area}}));
  const std::string result = RunChunk(lua_, R"(
    local mgr = MapDataMgr.Instance
    mgr:LoadMapData("Lua")
    mgr:LoadTileDefine("Kinds")
    mgr:LoadControllArea("MapData/Area.bytes")
    mgr:SetAreaIdMap({[5] = 77})
    local tile = mgr:GetMapTileDefine(0, 0)
    local hut = mgr:GetTileDefineData()["TP_Grass"].objDataList[1]
    local extra = mgr:GetMapExtrenDefine(1, 0).objDataList[1]
    local ocean = mgr:GetMapDataTile()[1][0]
    return table.concat({tile._tileId, tile._tileRot, tostring(tile._flowDirection),
      tile:GetTilePrefab(4), tile:GetPrefabPath(hut), hut._scale.x, extra._prefabId,
      tostring(ocean:IsOcean()), mgr:GetControllArea(3, 2), tostring(mgr:GetMapTileDefine(5, 5)),
      mgr:ShortText("abcdef", 3), #mgr:GetTilePlaneDataInRange({x = 0, y = 0, width = 1, height = 1}),
      MapTileReference.EmptyTileID, MapTileReference.DefaultTilePrefabID[3],
      MapTileReference.GetTileDefinePath("X")}, "|")
  )")[0]
                                 .AsString();
  // The hut's fields are mode 2, position 1, 2, 3, yaw 4 and scale 5: mode 2 gives the path
  // directly under Prefabs, and the scale prints as 5.0 because it is a float. Tile (5, 5) lies
  // outside the map and reads as nil.
  EXPECT_EQ(result,
            "TP_Grass|90.0|true|Prefabs/MapTile/Lod4/TP_Grass_L4.prefab|Prefabs/hut.prefab|5.0|"
            "pine|true|77|nil|abc...|0|TP_BlockEmpty|2|MapData/X.td.txt");
}

TEST_F(MapDataScriptTest, AreaIdTablesOfTheWrongKindAreScriptErrors) {
  // pcall turns the error into a value, so the chunk can still return. The hyphen is escaped
  // because it is a repetition sign in Lua patterns. If the message lacked the phrase, match would
  // give nil and the join itself would fail.
  const std::string result = RunChunk(lua_, R"(
    local ok, err = pcall(function() MapDataMgr.Instance:SetAreaIdMap({[1] = "one"}) end)
    return tostring(ok) .. " " .. tostring(err):match("32%-bit integer") 
  )")[0]
                                 .AsString();
  EXPECT_EQ(result, "false 32-bit integer");
}

}  // namespace
