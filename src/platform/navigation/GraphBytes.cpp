/*
 * Turns a GraphContainer into one flat little-endian byte stream and back. The stream holds the
 * magic, the version, the origin, the tile sizes, the two limits and the tile count, then each
 * tile as a length followed by its bytes. Reading walks the stream once through a cursor that
 * checks the bytes left, has CheckTileData judge each tile, and stops at the first problem with
 * its reason in error. The stream carries no field names, so writer and reader must keep the same
 * field order.
 */
#include "platform/navigation/GraphBytes.h"

#include <cmath>
#include <cstring>

#include "platform/navigation/TileDataCheck.h"

namespace navigation {

namespace {

// Shifting the value instead of copying its memory fixes the byte order on every machine:
// 0x01020304 goes out as 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<uint8_t>(value >> shift));
  }
}

// Copies the bit pattern rather than converting the number, so 1.0f is written as 0x3F800000 and
// Reader::Float gets the same bits back.
void PutFloat(std::vector<uint8_t>& out, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  PutU32(out, bits);
}

// Reads little-endian numbers off the front of a buffer; a read past the end fails and
// leaves the reader failed.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool U32(uint32_t& value) {
    // offset_ never passes the size, so this unsigned difference cannot wrap.
    if (bytes_.size() - offset_ < 4) {
      return false;
    }
    value = 0;
    for (int i = 0; i < 4; ++i) {
      value |= static_cast<uint32_t>(bytes_[offset_ + i]) << (8 * i);
    }
    offset_ += 4;
    return true;
  }

  bool Float(float& value) {
    uint32_t bits = 0;
    if (!U32(bits)) {
      return false;
    }
    std::memcpy(&value, &bits, sizeof value);
    return true;
  }

  bool Take(size_t length, std::span<const uint8_t>& out) {
    // Comparing length with the bytes left, instead of adding it to offset_, keeps a huge length
    // from overflowing the sum.
    if (bytes_.size() - offset_ < length) {
      return false;
    }
    // Only a view into the caller's buffer; nothing is copied here.
    out = bytes_.subspan(offset_, length);
    offset_ += length;
    return true;
  }

  size_t Left() const { return bytes_.size() - offset_; }

 private:
  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};

}  // namespace

std::vector<uint8_t> WriteGraphBytes(const GraphContainer& graph) {
  std::vector<uint8_t> out;
  PutU32(out, kGraphMagic);
  PutU32(out, kGraphVersion);
  for (float coordinate : graph.params.orig) {
    PutFloat(out, coordinate);
  }
  PutFloat(out, graph.params.tileWidth);
  PutFloat(out, graph.params.tileHeight);
  PutU32(out, static_cast<uint32_t>(graph.params.maxTiles));
  PutU32(out, static_cast<uint32_t>(graph.params.maxPolys));
  PutU32(out, static_cast<uint32_t>(graph.tiles.size()));
  for (const auto& tile : graph.tiles) {
    PutU32(out, static_cast<uint32_t>(tile.size()));
    out.insert(out.end(), tile.begin(), tile.end());
  }
  return out;
}

std::optional<GraphContainer> ReadGraphBytes(std::span<const uint8_t> bytes, std::string& error) {
  Reader reader(bytes);
  uint32_t magic = 0;
  uint32_t version = 0;
  if (!reader.U32(magic) || magic != kGraphMagic) {
    error = "not a navigation graph (wrong magic)";
    return std::nullopt;
  }
  if (!reader.U32(version) || version != kGraphVersion) {
    error = "unsupported navigation graph version " + std::to_string(version);
    return std::nullopt;
  }
  GraphContainer graph;
  uint32_t maxTiles = 0;
  uint32_t maxPolys = 0;
  uint32_t tileCount = 0;
  // The && chain reads strictly left to right and stops at the first failure, so its order must
  // match the one WriteGraphBytes writes.
  bool whole = reader.Float(graph.params.orig[0]) && reader.Float(graph.params.orig[1]) &&
               reader.Float(graph.params.orig[2]) && reader.Float(graph.params.tileWidth) &&
               reader.Float(graph.params.tileHeight) && reader.U32(maxTiles) &&
               reader.U32(maxPolys) && reader.U32(tileCount);
  if (!whole) {
    error = "navigation graph header cut short";
    return std::nullopt;
  }
  // Detour divides by the tile sizes to place a point in its tile.
  const bool finite = std::isfinite(graph.params.orig[0]) && std::isfinite(graph.params.orig[1]) &&
                      std::isfinite(graph.params.orig[2]) &&
                      std::isfinite(graph.params.tileWidth) &&
                      std::isfinite(graph.params.tileHeight);
  // Each tile takes at least its length field, so a count beyond the bytes left is false.
  if (!finite || !(graph.params.tileWidth > 0.0f) || !(graph.params.tileHeight > 0.0f) ||
      maxTiles == 0 || maxPolys == 0 || maxTiles > 0x7FFFFFFFu || maxPolys > 0x7FFFFFFFu ||
      tileCount > reader.Left() / 4) {
    // With 10 bytes left, a tileCount of 2 passes and 3 is refused, since 10 / 4 gives 2.
    error = "navigation graph parameters out of range";
    return std::nullopt;
  }
  // Both limits were held to 0x7FFFFFFF above, so neither cast can turn negative.
  graph.params.maxTiles = static_cast<int>(maxTiles);
  graph.params.maxPolys = static_cast<int>(maxPolys);
  for (uint32_t index = 0; index < tileCount; ++index) {
    uint32_t length = 0;
    std::span<const uint8_t> tile;
    if (!reader.U32(length) || !reader.Take(length, tile)) {
      error = "navigation graph tile " + std::to_string(index) + " runs past the end of the data";
      return std::nullopt;
    }
    // The tile is checked while still a view, so a refused one is never copied.
    std::string tileError = CheckTileData(tile);
    if (!tileError.empty()) {
      error = "navigation graph tile " + std::to_string(index) + ": " + tileError;
      return std::nullopt;
    }
    // The container takes its own copy, so it may outlive the bytes it was read from.
    graph.tiles.emplace_back(tile.begin(), tile.end());
  }
  if (reader.Left() != 0) {
    error = "navigation graph has " + std::to_string(reader.Left()) + " bytes after its last tile";
    return std::nullopt;
  }
  return graph;
}

}  // namespace navigation
