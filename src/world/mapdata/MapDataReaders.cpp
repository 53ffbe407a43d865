/*
 * Turns the map data texts into tables keyed by tile position or tile id, and answers lookups in
 * area byte maps. The three readers empty their table, cut the text into lines and fields through
 * one splitter, and store shared objects built from the fields. The pieces are views into the
 * caller's text, which must stay alive and unchanged during the read; names are copied into
 * strings before they are stored. Bad input is handled differently: the tile map skips a bad tile
 * line, the tile define skips a bad object but stops at a repeated id, and the extra objects stop
 * at the first error.
 */
#include "world/mapdata/MapDataReaders.h"

#include <utility>

#include "core/helper/InvariantNumbers.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/helper/TextUnits.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"

namespace orvessa::map_data {

namespace {

// The pieces of `text` between any of `separators`, empty pieces dropped, into `out`
// (cleared first; its storage is reused from call to call).
void SplitPieces(std::string_view text, std::string_view separators,
                 std::vector<std::string_view>& out) {
  // Dropping empty pieces moves later fields forward: "1,,3" split at "," gives "1" and "3", with
  // "3" at index 1, so a field cannot be left blank to keep its place.
  out.clear();
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of(separators, start);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > start) out.push_back(text.substr(start, stop - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

constexpr std::string_view kLineSeparator = "\n";
constexpr std::string_view kHeaderWord = "MapSize";
// The fields of one static object: mode, template name, position x, y, z and yaw, then the
// scale (one uniform field, or three), then the river flag of the tile define.
constexpr size_t kObjectBaseFields = 6;
// The tile define passes over objects with fewer fields than this, while the extra objects accept
// kObjectBaseFields and so may leave the scale out.
constexpr size_t kUniformScaleFields = 7;
constexpr size_t kAxisScaleFields = 9;
constexpr size_t kRiverFields = 10;

// Splits shared by the readers of one text, so their storage is reused line by line.
struct Splits {
  // One list per nesting level: `parts` or `objects` is still being walked while `fields` is
  // refilled, so two levels must not share a list.
  std::vector<std::string_view> lines;
  std::vector<std::string_view> parts;
  std::vector<std::string_view> objects;
  std::vector<std::string_view> fields;
};

// A template name from map data becomes part of an asset path: it must pass the path guard
// (which writes its own error line).
bool IsSafeTemplateName(std::string_view name) {
  return engine::asset_paths::CheckRelativePath(name, "MapDataMgr");
}

// `error` is written only on failure, so callers can take an empty `error` as success.
bool ParseFloatField(std::string_view field, float& out, std::string& error) {
  if (TryParseFloat(field, out)) return true;
  error = Format("'{0}' is not a number", field);
  return false;
}

// One static object from its fields (at least kObjectBaseFields). `withRiverFlag`: a tenth
// field is the river flag (tile define); otherwise fields after the ninth are ignored.
std::shared_ptr<MapObjectData> ParseObject(const std::vector<std::string_view>& fields,
                                           bool withRiverFlag, std::string& error) {
  // Any failure below returns null with `error` set, so a half-filled object never reaches a
  // table.
  auto object = std::make_shared<MapObjectData>();
  if (!TryParseInt(fields[0], object->_mode)) {
    error = Format("'{0}' is not a mode", fields[0]);
    return nullptr;
  }
  if (!IsSafeTemplateName(fields[1])) {
    error = Format("'{0}' is not a template name", fields[1]);
    return nullptr;
  }
  object->_prefabId = std::string(fields[1]);
  if (!ParseFloatField(fields[2], object->_pos.x, error) ||
      !ParseFloatField(fields[3], object->_pos.y, error) ||
      !ParseFloatField(fields[4], object->_pos.z, error) ||
      !ParseFloatField(fields[5], object->_yaw, error)) {
    return nullptr;
  }
  // The larger count is tested first, since nine fields would also pass the test for seven. Seven
  // or eight fields give a uniform scale from the seventh, so "2" becomes (2, 2, 2); six leave the
  // scale as constructed.
  if (fields.size() >= kAxisScaleFields) {
    if (!ParseFloatField(fields[6], object->_scale.x, error) ||
        !ParseFloatField(fields[7], object->_scale.y, error) ||
        !ParseFloatField(fields[8], object->_scale.z, error)) {
      return nullptr;
    }
  } else if (fields.size() >= kUniformScaleFields) {
    float scale = 1.0f;
    if (!ParseFloatField(fields[6], scale, error)) return nullptr;
    object->_scale = {scale, scale, scale};
  }
  if (withRiverFlag && fields.size() >= kRiverFields) {
    int32_t river = 0;
    if (!TryParseInt(fields[9], river)) {
      error = Format("'{0}' is not a river flag", fields[9]);
      return nullptr;
    }
    // A flag of 0 sets the member and any other integer clears it; without a tenth field it stays
    // as constructed.
    object->_reverseRiver = river == 0;
  }
  object->_lod = 0;
  return object;
}

// The header's size, or false after the line that says why the text is refused.
bool ReadHeader(std::string_view line, const TileMapLayout& layout, std::string_view path,
                int32_t& width, int32_t& height) {
  // "MapSize, 40, 30" splits at commas and spaces into three pieces, and pieces after the third
  // are ignored. The sizes are parsed straight into the caller's variables, so they must not be
  // used after a false return.
  std::vector<std::string_view> pieces;
  SplitPieces(line, ", ", pieces);
  if (pieces.size() < 3 || !TryParseInt(pieces[1], width) || !TryParseInt(pieces[2], height)) {
    Log::Info("Failed load mapData, {0}, {1}", path,
              Format("the header '{0}' is not \"MapSize, width, height\"", line));
    return false;
  }
  // A server count below 1 counts as one block. The products are 64-bit so that a huge size cannot
  // wrap around and pass. The total per side must itself be below the limit: 333 tiles over 3
  // blocks make 999 and pass, 250 over 4 make 1000 and are refused.
  const int64_t servers = layout.serverCount > 0 ? layout.serverCount : 1;
  if (width < 1 || height < 1 || width * servers >= kTileIndexLimit ||
      height * servers >= kTileIndexLimit) {
    Log::Error("Failed load mapData, {0}, {1}", path,
               Format("MapSize {0} x {1} over {2} server blocks per side is refused: each side "
                      "needs 1 to {3} tiles in all",
                      width, height, servers, kTileIndexLimit - 1));
    return false;
  }
  return true;
}

// One tile line at slot `slot`; false (after the warning) for a bad line.
bool ReadTileLine(std::string_view line, int64_t slot, int32_t width, Splits& splits,
                  TileMap& tiles) {
  SplitPieces(line, ",", splits.fields);
  std::string error;
  float rotation = 0.0f;
  if (splits.fields.size() < 2) {
    error = "a tile line needs a tile id and a rotation";
  } else if (!IsSafeTemplateName(splits.fields[0])) {
    error = Format("'{0}' is not a tile id", splits.fields[0]);
  } else {
    // The return value is not needed, because a failed parse fills `error`, which is tested next
    // for all three cases.
    ParseFloatField(splits.fields[1], rotation, error);
  }
  if (!error.empty()) {
    Log::Warning("Content:{0}\nException:{1}", line, error);
    return false;
  }
  // The third field is optional and never makes the line bad: a missing or unreadable flag, or any
  // number but 1, means no flow.
  int32_t flowFlag = 0;
  const bool flow =
      splits.fields.size() >= 3 && TryParseInt(splits.fields[2], flowFlag) && flowFlag == 1;
  // At width 40, slot 85 lands at x = 5, y = 2. The caller has made sure that `width` is at least
  // 1, so the division is valid.
  const MapTilePos pos{static_cast<int32_t>(slot % width), static_cast<int32_t>(slot / width)};
  tiles.insert_or_assign(pos, std::make_shared<MapTileReference>(
                                  pos.x, pos.y, std::string(splits.fields[0]), rotation, flow));
  return true;
}

// Stores every tile of block (0, 0) also in the other server blocks (the same objects).
void CopyIntoServerBlocks(int32_t width, int32_t height, int32_t serverCount, TileMap& tiles) {
  if (serverCount <= 1) return;
  // The copy is needed because inserting into the map while walking it could rehash it and
  // invalidate the iterators.
  const std::vector<std::pair<MapTilePos, std::shared_ptr<MapTileReference>>> home(tiles.begin(),
                                                                                   tiles.end());
  tiles.reserve(home.size() * static_cast<size_t>(serverCount) * static_cast<size_t>(serverCount));
  for (int32_t j = 0; j < serverCount; ++j) {
    for (int32_t i = 0; i < serverCount; ++i) {
      if (j == 0 && i == 0) continue;
      for (const auto& [pos, tile] : home) {
        // `j` moves along x and `i` along y: at width 40, tile (3, 2) is also stored at (43, 2)
        // for j = 1, i = 0. The shared object was built with (3, 2), so the map key, not the
        // object, tells the block.
        tiles.insert_or_assign(MapTilePos{pos.x + j * width, pos.y + i * height}, tile);
      }
    }
  }
}

}  // namespace

TileMapResult ReadTileMap(std::string_view text, const TileMapLayout& layout, std::string_view path,
                          TileMap& tiles) {
  // Emptied before any check, so the early returns below leave no tiles from an earlier read.
  tiles.clear();
  TileMapResult result;
  int32_t width = layout.tileCountX;
  int32_t height = layout.tileCountY;
  Splits splits;
  SplitPieces(text, kLineSeparator, splits.lines);
  size_t first = 0;
  if (!splits.lines.empty() && splits.lines[0].starts_with(kHeaderWord)) {
    if (!ReadHeader(splits.lines[0], layout, path, width, height)) return result;
    result.hasHeader = true;
    first = 1;
  }
  // A header has already been checked, so this catches a layout width of 0 or less, which would
  // break the division of slots into rows.
  if (width < 1) {
    Log::Info("Failed load mapData, {0}, {1}", path, Format("the map width {0} is below 1", width));
    return result;
  }
  // With a header the map has width × height slots; lines past them would give tiles outside
  // the map, whose copies in other blocks could reach tile indices of 1000 and more.
  const int64_t slots = result.hasHeader ? static_cast<int64_t>(width) * height : INT64_MAX;
  int64_t slot = 0;
  int64_t ignored = 0;
  tiles.reserve(splits.lines.size() - first);
  // The slot advances with the line even when the line is bad or past the end, so a bad line
  // leaves a gap and the tiles after it keep their positions.
  for (size_t n = first; n < splits.lines.size(); ++n, ++slot) {
    if (slot >= slots) {
      ++ignored;
      continue;
    }
    ReadTileLine(splits.lines[n], slot, width, splits, tiles);
  }
  if (ignored > 0) {
    engine::Debug::LogWarning(
        Format("Failed load mapData, {0}, {1} tile lines past MapSize {2} "
               "x {3} ignored\n",
               path, ignored, width, height));
  }
  // Without a header the number of rows is not limited to `height`, so blocks set `height` apart
  // could overlap; the tiles then stay in one block.
  if (result.hasHeader) CopyIntoServerBlocks(width, height, layout.serverCount, tiles);
  result.read = true;
  result.width = width;
  result.height = height;
  return result;
}

void ReadTileDefine(std::string_view text, std::string_view defineName, TileDefines& defines) {
  defines.clear();
  Splits splits;
  SplitPieces(text, kLineSeparator, splits.lines);
  for (std::string_view line : splits.lines) {
    SplitPieces(line, "|", splits.parts);
    // A line with nothing on one side of the "|" is passed over without a message, and parts after
    // the second are ignored.
    if (splits.parts.size() < 2) continue;
    const std::string tileId(splits.parts[0]);
    if (defines.contains(tileId)) {
      engine::Debug::LogError(Format("Not found version.bad fileformat. {0}\n{1}", defineName,
                                     Format("the tile id '{0}' is defined again", tileId)));
      return;
    }
    auto data = std::make_shared<MapTileData>();
    SplitPieces(splits.parts[1], ";", splits.objects);
    data->objDataList.reserve(splits.objects.size());
    for (size_t index = 0; index < splits.objects.size(); ++index) {
      const std::string_view objectText = splits.objects[index];
      SplitPieces(objectText, ",", splits.fields);
      // Too few fields skip the object silently; a field that cannot be parsed gives the warning
      // below.
      if (splits.fields.size() < kUniformScaleFields) continue;
      std::string error;
      std::shared_ptr<MapObjectData> object = ParseObject(splits.fields, true, error);
      if (!object) {
        Log::Warning("{0}, '{1}'\n\n {2}\n len:{3}\n {4}", index, ShortText(objectText, 64),
                     ShortText(line, 64), splits.fields.size(), error);
        continue;
      }
      data->objDataList.push_back(std::move(object));
    }
    // The tile is stored even when all its objects were skipped, so its id is found with an empty
    // list and still counts as defined.
    defines.emplace(tileId, std::move(data));
  }
}

void ReadExtraObjects(std::string_view text, ExtraObjects& extras,
                      const std::function<void()>& onBadFile) {
  extras.clear();
  Splits splits;
  SplitPieces(text, kLineSeparator, splits.lines);
  // Doubles as the stop signal: once it is set, both loops end and the report after them runs.
  std::string error;
  size_t lineNumber = 0;
  for (std::string_view line : splits.lines) {
    ++lineNumber;
    SplitPieces(line, ";", splits.parts);
    int32_t key = 0;
    // A line of nothing but ";" has no parts, so the empty test must come before parts[0] is read
    // and before 1 is taken from the size below.
    if (splits.parts.empty() || !TryParseInt(splits.parts[0], key)) {
      error = Format("'{0}' does not start with a tile key", line);
      break;
    }
    auto data = std::make_shared<MapTileData>();
    data->objDataList.reserve(splits.parts.size() - 1);
    for (size_t index = 1; index < splits.parts.size() && error.empty(); ++index) {
      SplitPieces(splits.parts[index], ",", splits.fields);
      if (splits.fields.size() < kObjectBaseFields) {
        error = Format("the object '{0}' has {1} fields, fewer than {2}", splits.parts[index],
                       splits.fields.size(), kObjectBaseFields);
        break;
      }
      std::shared_ptr<MapObjectData> object = ParseObject(splits.fields, false, error);
      if (object) data->objDataList.push_back(std::move(object));
    }
    if (!error.empty()) break;
    // A line with key -1 is parsed but not stored, so a bad object in it still ends the read.
    // Without this test it would be stored at tile (99, -1).
    if (key == -1) continue;
    if (!extras.emplace(DecodeExtraKey(key), std::move(data)).second) {
      error = Format("the key {0} is stored twice", key);
      break;
    }
  }
  if (error.empty()) return;
  if (onBadFile) onBadFile();
  Log::Error("Exception:{0}\nLine:{1}\nContent:{2}", error, lineNumber, text);
}

MapTilePos DecodeExtraKey(int32_t key) {
  // The remainder takes the sign of the key, so a negative one is moved up into 0 to 99. Key -250
  // gives -50, then x = 50 and y = (-250 - 50) / 100 = -3. The subtraction is 64-bit because it
  // can fall below the 32-bit range.
  int32_t x = key % kExtraKeyRow;
  if (x < 0) x += kExtraKeyRow;
  return {x, static_cast<int32_t>((static_cast<int64_t>(key) - x) / kExtraKeyRow)};
}

bool EncodeExtraKey(MapTilePos pos, int32_t& key) {
  // An x of 100 would spill into the next row: (100, 0) would get key 100, which decodes to (0,
  // 1). `key` is left untouched on a false return.
  if (pos.x < 0 || pos.x >= kExtraKeyRow) return false;
  const int64_t wide = static_cast<int64_t>(pos.x) + static_cast<int64_t>(pos.y) * kExtraKeyRow;
  if (wide < INT32_MIN || wide > INT32_MAX) return false;
  key = static_cast<int32_t>(wide);
  return true;
}

std::string ShortText(std::string_view content, int32_t maxsize) {
  // Content of exactly `maxsize` characters also gets the dots: "abcd" with 4 becomes "abcd...".
  if (TextUnits::Length(content) < maxsize) return std::string(content);
  return TextUnits::Substring(content, 0, maxsize) + "...";
}

int32_t AreaByteMap::CellByte(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= columns || y >= rows) return -1;
  const size_t index =
      static_cast<size_t>(x) + static_cast<size_t>(columns) * static_cast<size_t>(y);
  // The size test also covers a layer whose bytes are fewer than its columns and rows promise.
  // Real bytes are 0 to 255, so -1 cannot be mistaken for one.
  return index < bytes.size() ? bytes[index] : -1;
}

bool AreaSizeFits(size_t size, int32_t columns, int32_t rows) {
  // Checked before the casts, which would turn a negative count into a huge one. The size must
  // match exactly: 40 by 40 cells need 1600 bytes, no more and no fewer.
  if (columns < 1 || rows < 1) return false;
  return size == static_cast<size_t>(columns) * static_cast<size_t>(rows);
}

}  // namespace orvessa::map_data
