#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/mapdata/MapObjectData.h"

namespace orvessa {

// One ground tile of the tile map: its position, its kind, its rotation and its water-flow
// flag. Also the home of the template-path rules of ground tiles and tile objects.
class MapTileReference {
 public:
  MapTileReference() = default;
  MapTileReference(int32_t x, int32_t y, std::string tileId, float tileRot, bool flowDirection);

  // The kinds that are not drawn as ground (empty, with its far-zoom form) and the ocean.
  static inline const std::string EmptyTileID = "TP_BlockEmpty";
  static inline const std::string EmptyTileID2 = "TP_BlockEmpty2";
  static inline const std::string OceanTileID = "TP_BlockOcean";
  static inline const std::string TilePrefabPath = "BundleResources/Prefabs/MapTile/";
  // The template level of a ground tile by zoom level 0 to 5.
  static inline const std::array<int32_t, 6> DefaultTilePrefabID = {1, 1, 2, 3, 4, 5};
  static inline const std::array<int32_t, 6> OceanTilePrefabID = {1, 1, 1, 3, 3, 3};

  int32_t _x = 0;
  int32_t _y = 0;
  std::string _tileId;
  // Rotation about the vertical axis, in degrees.
  float _tileRot = 0.0f;
  // The tile's water flows the other way.
  bool _flowDirection = false;

  // No tile id, or the empty kind.
  bool IsEmpty() const;
  bool IsOcean() const;
  // The ground-tile template for zoom level `lodLv`: the bare ids "TP_BlockEmpty2" (levels
  // above 1) or "TP_BlockEmpty" for an empty tile, which the ground tile treats itself; else the
  // tile's template at the level the ocean or default table gives. A zoom level outside 0 to 5
  // has no template level: an error line and the empty text.
  std::string GetTilePrefab(int32_t lodLv) const;
  // The template path of a static object by its mode: 2 the general folder, 1 the forest, any
  // other a tree.
  std::string GetPrefabPath(const MapObjectData& data) const;

  // Asset paths of the map files and tile objects. Inside the authoring editor outside play
  // mode each is prefixed with "BundleResources/", except the two ground-tile templates.
  static std::string GetMapDataPath(const std::string& mapName);
  static std::string GetMapExtrenDataPath(const std::string& mapName);
  static std::string GetTileDefinePath(const std::string& defineName);
  static std::string GetTileElementsPath(const std::string& mapName);
  static std::string GetTilePrefabPath(const std::string& tileID, int32_t lod);
  static std::string GetTilePrefabPathLod1(const std::string& tileID);
  static std::string GetTileObjectPrefab(const std::string& name);
  static std::string GetTileObjectPrefab1(const std::string& name);
  static std::string GetTileObjectPrefab2(const std::string& name);
  // The map-authoring tools' paths.
  static std::string GetMapDataPathEd(const std::string& mapName, const std::string& ext);
  static std::string GetMapElementPathEd(const std::string& mapName);
  static std::string GetMapElementExternPathEd(const std::string& mapName);
};

}  // namespace orvessa
