// The map data readers on arbitrary text: the tile map, the tile define and the extra objects
// never fault, and what they keep is what the formats allow: tiles where their slots put them
// (and, with a header, tile indices below 1000 over every server block), objects with a template
// name and the readers' level 0, extra objects under the one tile their key names. The same
// bytes as an area layer: every lookup stays inside the bytes.
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "world/mapdata/MapDataReaders.h"

namespace map_data = orvessa::map_data;

namespace {

void CheckTileMap(std::string_view text, const map_data::TileMapLayout& layout) {
  map_data::TileMap tiles;
  const map_data::TileMapResult result = map_data::ReadTileMap(text, layout, "fuzz", tiles);
  fuzz_support::Require(result.read || tiles.empty(), "a refused map stores nothing");
  for (const auto& [pos, tile] : tiles) {
    fuzz_support::Require(tile != nullptr, "a stored tile exists");
    fuzz_support::Require(!tile->_tileId.empty(), "a stored tile has an id");
    fuzz_support::Require(pos.x >= 0 && pos.y >= 0, "tile positions are not negative");
    fuzz_support::Require(pos.x % result.width == tile->_x, "a tile lies in its own column");
    if (result.hasHeader) {
      fuzz_support::Require(pos.x < map_data::kTileIndexLimit && pos.y < map_data::kTileIndexLimit,
                            "tile indices stay below 1000");
      fuzz_support::Require(tile->_x < result.width && tile->_y < result.height,
                            "a tile lies inside the header's size");
    }
  }
}

void CheckTileDefine(std::string_view text) {
  map_data::TileDefines defines;
  map_data::ReadTileDefine(text, "fuzz", defines);
  for (const auto& [id, data] : defines) {
    fuzz_support::Require(!id.empty() && data != nullptr, "a kept kind has an id and its data");
    for (const auto& object : data->objDataList) {
      fuzz_support::Require(!object->_prefabId.empty(), "an object has a template name");
      fuzz_support::Require(object->_lod == 0, "the reader stores level 0");
    }
  }
}

void CheckExtraObjects(std::string_view text) {
  map_data::ExtraObjects extras;
  map_data::ReadExtraObjects(text, extras, nullptr);
  for (const auto& [pos, data] : extras) {
    fuzz_support::Require(pos.x >= 0 && pos.x < map_data::kExtraKeyRow,
                          "an extra entry's column is one a key can name");
    int32_t key = 0;
    fuzz_support::Require(map_data::EncodeExtraKey(pos, key) && key != -1,
                          "an extra entry has a key, and it is not -1");
    fuzz_support::Require(map_data::DecodeExtraKey(key) == pos, "the key names that tile only");
    fuzz_support::Require(data != nullptr, "an extra entry has its data");
  }
}

void CheckAreaLayer(const uint8_t* data, size_t size, int32_t columns, int32_t rows) {
  map_data::AreaByteMap layer;
  if (!map_data::AreaSizeFits(size, columns, rows)) return;
  layer.bytes.assign(data, data + size);
  layer.columns = columns;
  layer.rows = rows;
  for (int32_t y = -1; y <= rows; ++y) {
    for (int32_t x : {-1, 0, columns / 2, columns - 1, columns}) {
      const int32_t byte = layer.CellByte(x, y);
      const bool inside = x >= 0 && y >= 0 && x < columns && y < rows;
      fuzz_support::Require(inside ? byte >= 0 && byte <= 255 : byte == -1,
                            "a cell inside gives its byte, one outside -1");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first two bytes choose the world's server blocks (1 to 4) and default width (1 to 64).
  if (size < 2) return 0;
  const map_data::TileMapLayout layout{1 + data[1] % 64, 40, 1 + data[0] % 4};
  const std::string_view text = fuzz_support::Text(data + 2, size - 2);
  CheckTileMap(text, layout);
  CheckTileDefine(text);
  CheckExtraObjects(text);
  CheckAreaLayer(data + 2, size - 2, 1 + data[1] % 64,
                 static_cast<int32_t>((size - 2) / (1 + data[1] % 64)));
  return 0;
}
