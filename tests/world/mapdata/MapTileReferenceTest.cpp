/*
 * Tests how tile ids, object modes and the application's settings turn into asset paths. No map is
 * loaded and no fixture is used: the tiles and objects are built by hand. The last test changes
 * the process-wide application settings and has to put them back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/app/Application.h"
#include "world/mapdata/MapTileReference.h"

namespace {

using orvessa::MapObjectData;
using orvessa::MapTileReference;

TEST(MapTileReferenceTest, GroundTemplateByZoomLevel) {
  struct Case {
    std::string id;
    int level;
    std::string prefab;
  };
  // Levels 0 and 2 of an ordinary tile use the Lod1 and Lod2 folders, but ocean still uses Lod1 at
  // level 2. An empty id behaves like TP_BlockEmpty and gets a name even at level 9, while
  // ordinary tiles give an empty string at levels 6 and -1.
  const std::vector<Case> cases = {
      {"TP_Grass", 0, "Prefabs/MapTile/Lod1/TP_Grass_L1.prefab"},
      {"TP_Grass", 2, "Prefabs/MapTile/Lod2/TP_Grass_L2.prefab"},
      {"TP_Grass", 4, "Prefabs/MapTile/Lod4/TP_Grass_L4.prefab"},
      {"TP_BlockOcean", 2, "Prefabs/MapTile/Lod1/TP_BlockOcean_L1.prefab"},
      {"TP_BlockOcean", 3, "Prefabs/MapTile/Lod3/TP_BlockOcean_L3.prefab"},
      {"TP_BlockEmpty", 2, "TP_BlockEmpty2"},
      {"TP_BlockEmpty", 1, "TP_BlockEmpty"},
      {"", 2, "TP_BlockEmpty2"},
      {"", 9, "TP_BlockEmpty2"},
      {"TP_Grass", 6, ""},
      {"TP_Grass", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + " at " + std::to_string(c.level));
    EXPECT_EQ(MapTileReference(0, 0, c.id, 0.0f, false).GetTilePrefab(c.level), c.prefab);
  }
  EXPECT_TRUE(MapTileReference().IsEmpty());
  EXPECT_TRUE(MapTileReference(0, 0, "TP_BlockOcean", 0.0f, false).IsOcean());
  // TP_BlockEmpty2 is a template name that GetTilePrefab returns; as a tile id it does not count
  // as empty.
  EXPECT_FALSE(MapTileReference(0, 0, "TP_BlockEmpty2", 0.0f, false).IsEmpty());
}

TEST(MapTileReferenceTest, ObjectTemplateFolderByMode) {
  MapObjectData data;
  data._prefabId = "pine";
  const MapTileReference tile;
  // Modes 2 and 1 have their own folders; 0 and the negative mode fall back to Trees.
  for (const auto& [mode, path] :
       std::vector<std::pair<int, std::string>>{{2, "Prefabs/pine.prefab"},
                                                {1, "Prefabs/Forest/pine.prefab"},
                                                {0, "Prefabs/Trees/pine.prefab"},
                                                {-3, "Prefabs/Trees/pine.prefab"}}) {
    data._mode = mode;
    EXPECT_EQ(tile.GetPrefabPath(data), path) << mode;
  }
}

TEST(MapTileReferenceTest, TheEditorOutsidePlayModeReadsTheBundleSources) {
  engine::ApplicationSettings settings;
  settings.isEditor = true;
  settings.isPlaying = false;
  engine::Application::Configure(settings);
  EXPECT_EQ(MapTileReference::GetMapDataPath("M"), "BundleResources/MapData/M.txt");
  EXPECT_EQ(MapTileReference::GetTileObjectPrefab1("f"), "BundleResources/Prefabs/Forest/f.prefab");
  // Ground tile paths get no BundleResources prefix, even outside play mode.
  EXPECT_EQ(MapTileReference::GetTilePrefabPathLod1("T"), "Prefabs/MapTile/Lod1/T.prefab");
  EXPECT_EQ(MapTileReference::GetMapDataPathEd("M", ".x"), "BundleResources/MapData/M.x");
  settings.isPlaying = true;
  // Changing the local settings does nothing until they are passed to Configure again.
  engine::Application::Configure(settings);
  EXPECT_EQ(MapTileReference::GetMapExtrenDataPath("M"), "MapData/M_ext.txt");
  EXPECT_EQ(MapTileReference::GetTileDefinePath("D"), "MapData/D.td.txt");
  EXPECT_EQ(MapTileReference::GetMapDataPathEd("M", ".x"), "MapData/M.x");
  // This path keeps its prefix in play mode, unlike the map data path above.
  EXPECT_EQ(MapTileReference::GetMapElementPathEd("M"), "BundleResources/MapData/M.elem_svr.json");
  // The checks above are EXPECTs, so a failed one still lets the test reach this reset.
  engine::Application::Reset();
}

}  // namespace
