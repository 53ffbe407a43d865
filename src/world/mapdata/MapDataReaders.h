#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Internal.h"
#include "world/mapdata/MapTileData.h"
#include "world/mapdata/MapTilePos.h"
#include "world/mapdata/MapTileReference.h"

// The readers of the map data texts and the area byte maps (formats in docs/formats.md, "Map
// data"). They know nothing of the world, the asset cache or the scripts: the world's values
// come in as arguments, and MapDataMgr feeds them the assets and applies what they read. Every
// split drops empty pieces; the number parsers take a carriage return at a line end as
// trailing white space.
namespace orvessa::map_data {

using TileMap = std::unordered_map<MapTilePos, std::shared_ptr<MapTileReference>, MapTilePosHash>;
using TileDefines = std::unordered_map<std::string, std::shared_ptr<MapTileData>>;
using ExtraObjects = std::unordered_map<MapTilePos, std::shared_ptr<MapTileData>, MapTilePosHash>;

// Tile indices stay below this along each axis over the whole world plane: a tile key is
// x × 1000 + y.
inline constexpr int32_t kTileIndexLimit = 1000;
// Extra-object keys are tileX + tileY × 100.
inline constexpr int32_t kExtraKeyRow = 100;

// The world's values a tile-map read starts from.
struct ORVESSA_INTERNAL TileMapLayout {
  int32_t tileCountX = 40;
  int32_t tileCountY = 40;
  int32_t serverCount = 1;
};

// What a tile-map read found: whether the text opened with a "MapSize" header, and its size.
struct ORVESSA_INTERNAL TileMapResult {
  bool read = false;
  bool hasHeader = false;
  int32_t width = 0;
  int32_t height = 0;
};

// Reads a tile map into `tiles` (emptied first). Tiles are placed row by row (x fastest) at
// width W, the header's or the layout's; a bad line is skipped with a warning but keeps its
// slot. With a header, each tile is also stored in every other server block. A header that
// cannot be read, or whose size is below 1 or would give tile indices of 1000 or more over the
// server blocks, refuses the whole text: `read` is false and nothing is stored. `path` names
// the asset in the messages.
TileMapResult ReadTileMap(std::string_view text, const TileMapLayout& layout, std::string_view path,
                          TileMap& tiles);

// Reads a tile define into `defines` (emptied first). A tile id met again ends the read with an
// error line naming `defineName`; the lines before it stay.
void ReadTileDefine(std::string_view text, std::string_view defineName, TileDefines& defines);

// Reads extra objects into `extras` (emptied first), each line under the tile its key names.
// Any error ends the read: `onBadFile` is called, then an error line with the 1-based number
// of the failing non-blank line and the whole text. The lines before it stay.
void ReadExtraObjects(std::string_view text, ExtraObjects& extras,
                      const std::function<void()>& onBadFile);

// The tile an extra-object key names: x = key mod 100 (0 to 99), y = (key − x) / 100, so each
// key names one tile and each tile with x below 100 has one key.
MapTilePos DecodeExtraKey(int32_t key);
// The key of a tile, or false when the key format cannot name it (x outside 0 to 99, or a key
// beyond the 32-bit range).
bool EncodeExtraKey(MapTilePos pos, int32_t& key);

// The content itself when it is shorter than `maxsize` characters (UTF-16 units), else its
// first `maxsize` characters followed by "...".
std::string ShortText(std::string_view content, int32_t maxsize);

// One area layer: a byte per area cell, `columns` × `rows` cells, the byte of cell (x, y) at
// x + columns × y. The size it was checked against stays with the bytes, so a later change of
// the world's tile counts cannot make a lookup read past them.
struct ORVESSA_INTERNAL AreaByteMap {
  std::vector<uint8_t> bytes;
  int32_t columns = 0;
  int32_t rows = 0;

  // The byte of cell (x, y), or −1 for a cell outside the layer.
  int32_t CellByte(int32_t x, int32_t y) const;
};

// Whether `size` bytes make a layer of `columns` × `rows` cells (both at least 1).
bool AreaSizeFits(size_t size, int32_t columns, int32_t rows);

}  // namespace orvessa::map_data
