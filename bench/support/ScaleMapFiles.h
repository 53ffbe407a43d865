#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench_support {

// The generated map of the world scale bench, written as the source files of its bundles: a
// 40 × 40 tile map of `kKinds` tile kinds (each tile a random kind and rotation, water flowing
// on one tile in seven), the kinds' define with 5 to 20 objects each (trees, forest pieces on
// the trees layer with a drawn box, and props), extra objects on one tile in ten, the control
// map (one byte per area cell), the terrain templates of every kind at template levels 1 to 5,
// the object templates, the model template of the map's elements and the templates of the
// marches' roots and units. Drawn from the engine's
// random generator, which the caller seeds. `pack` gets one bundle per file.
struct ScaleMapFiles {
  static constexpr int kTiles = 40;
  static constexpr int kKinds = 8;
  static constexpr const char* kMapName = "ScaleMap";
  static constexpr const char* kDefineName = "ScaleDefine";
  static constexpr const char* kControlMap = "MapData/ScaleControl.bytes";
  static constexpr const char* kElementModel = "ScaleElementModel";
  static constexpr int kTreesLayer = 13;
  static constexpr const char* kMarchRoot = "prefabs/troop/scalemarchroot.prefab";
  static constexpr const char* kMarchUnit = "prefabs/troop/scaleunit.prefab";

  // The tile kind's name in the tile map and define.
  static std::string KindName(int kind);
  // Writes every file below `source` and its pack.json; counts what it wrote.
  void Write(const std::filesystem::path& source, int areaCellsPerTile);

  // What was written, kept for the plain world: each tile's kind and rotation (row by row, x
  // fastest), each kind's define objects and each tile's extra objects.
  struct Object {
    int mode = 0;
    std::string name;
    int x = 0;
    int z = 0;
    int yaw = 0;
  };
  std::vector<int> tileKinds;
  std::vector<int> tileRotations;
  std::vector<std::vector<Object>> kindObjects;
  std::vector<std::vector<Object>> tileExtras;

  int defineObjects = 0;
  int forestPieces = 0;
  int extraTiles = 0;
};

}  // namespace bench_support
