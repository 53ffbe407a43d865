/*
 * Turns a tile, or a static object standing on one, into the text of an asset path. The instance
 * methods choose an id, a template level or a folder and hand over to the static builders, which
 * only join strings and do not check that the asset exists. Builders that call EditorAssetRoot ask
 * for the prefix on every call, so their result follows the current play state.
 */
#include "world/mapdata/MapTileReference.h"

#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace map_tile_paths {

// Inside the authoring editor outside play mode assets are read from the bundle sources.
std::string EditorAssetRoot() {
  // A path kept from before play mode still carries the prefix it was built with; build it again
  // after the mode changes.
  const bool editing = engine::Application::IsEditor() && !engine::Application::IsPlaying();
  return editing ? "BundleResources/" : "";
}

}  // namespace map_tile_paths

MapTileReference::MapTileReference(int32_t x, int32_t y, std::string tileId, float tileRot,
                                   bool flowDirection)
    : _x(x), _y(y), _tileId(std::move(tileId)), _tileRot(tileRot), _flowDirection(flowDirection) {}

bool MapTileReference::IsEmpty() const {
  // A default-constructed tile has no id and therefore counts as empty.
  return _tileId.empty() || _tileId == EmptyTileID;
}

bool MapTileReference::IsOcean() const {
  return _tileId == OceanTileID;
}

std::string MapTileReference::GetTilePrefab(int32_t lodLv) const {
  // Empty tiles are answered before the range check, so even level -1 gives "TP_BlockEmpty"
  // without an error line; level 2 gives "TP_BlockEmpty2".
  if (IsEmpty()) return lodLv > 1 ? EmptyTileID2 : EmptyTileID;
  const std::array<int32_t, 6>& levels = IsOcean() ? OceanTilePrefabID : DefaultTilePrefabID;
  // The table is indexed below without a bounds check, so both ends are tested here, while the
  // level is still signed.
  if (lodLv < 0 || lodLv >= static_cast<int32_t>(levels.size())) {
    engine::Debug::LogError(
        Format("MapTileReference.GetTilePrefab: zoom level {0} has no template level ({1})", lodLv,
               _tileId));
    return {};
  }
  // At zoom level 2 the ocean table gives 1, hence "Prefabs/MapTile/Lod1/TP_BlockOcean_L1.prefab",
  // while a tile "A" gets 2 from the default table, hence "Prefabs/MapTile/Lod2/A_L2.prefab".
  return GetTilePrefabPath(_tileId, levels[static_cast<size_t>(lodLv)]);
}

std::string MapTileReference::GetPrefabPath(const MapObjectData& data) const {
  switch (data._mode) {
    case 2:
      return GetTileObjectPrefab2(data._prefabId);
    case 1:
      return GetTileObjectPrefab1(data._prefabId);
    default:
      return GetTileObjectPrefab(data._prefabId);
  }
}

std::string MapTileReference::GetMapDataPath(const std::string& mapName) {
  return map_tile_paths::EditorAssetRoot() + "MapData/" + mapName + ".txt";
}

std::string MapTileReference::GetMapExtrenDataPath(const std::string& mapName) {
  return map_tile_paths::EditorAssetRoot() + "MapData/" + mapName + "_ext.txt";
}

std::string MapTileReference::GetTileDefinePath(const std::string& defineName) {
  return map_tile_paths::EditorAssetRoot() + "MapData/" + defineName + ".td.txt";
}

std::string MapTileReference::GetTileElementsPath(const std::string& mapName) {
  return map_tile_paths::EditorAssetRoot() + "MapData/" + mapName + ".elem.txt";
}

std::string MapTileReference::GetTilePrefabPath(const std::string& tileID, int32_t lod) {
  // Here `lod` is the template level already taken from a table, not the zoom level; it goes into
  // both the folder and the file name.
  return Format("Prefabs/MapTile/Lod{1}/{0}_L{1}.prefab", tileID, lod);
}

std::string MapTileReference::GetTilePrefabPathLod1(const std::string& tileID) {
  // Differs from GetTilePrefabPath(tileID, 1) in having no "_L1" at the end of the name.
  return "Prefabs/MapTile/Lod1/" + tileID + ".prefab";
}

std::string MapTileReference::GetTileObjectPrefab(const std::string& name) {
  return map_tile_paths::EditorAssetRoot() + "Prefabs/Trees/" + name + ".prefab";
}

std::string MapTileReference::GetTileObjectPrefab1(const std::string& name) {
  return map_tile_paths::EditorAssetRoot() + "Prefabs/Forest/" + name + ".prefab";
}

std::string MapTileReference::GetTileObjectPrefab2(const std::string& name) {
  return map_tile_paths::EditorAssetRoot() + "Prefabs/" + name + ".prefab";
}

std::string MapTileReference::GetMapDataPathEd(const std::string& mapName, const std::string& ext) {
  // `ext` is appended as it stands, so it must bring its own dot: ("a", "_ext.txt") gives the same
  // path as GetMapExtrenDataPath("a").
  return map_tile_paths::EditorAssetRoot() + "MapData/" + mapName + ext;
}

std::string MapTileReference::GetMapElementPathEd(const std::string& mapName) {
  // The prefix is fixed here, so the path stays in the bundle sources in play mode too.
  return "BundleResources/MapData/" + mapName + ".elem_svr.json";
}

std::string MapTileReference::GetMapElementExternPathEd(const std::string& mapName) {
  return "BundleResources/MapData/" + mapName + ".elem.txt";
}

}  // namespace orvessa
