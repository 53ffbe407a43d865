// The map data readers against a plain reader doing the same work in the same run:
//  - ReadMap: the tile map of a 40 × 40 map with a "MapSize" header, a tile define of 20 kinds
//    of 20 objects each, and extra objects on 40 tiles of 20 objects each, read by the map
//    data readers (map_data::ReadTileMap, ReadTileDefine, ReadExtraObjects) into their
//    dictionaries; the baseline splits the same texts into std::string pieces, parses them
//    with strtol and strtof and fills the same dictionaries with the same objects, with no
//    checks of names or sizes.
// "ratio" = readers / plain reader, measured interleaved in the same run (goal: at most 1.5).

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/app/Debug.h"
#include "world/mapdata/MapDataReaders.h"

namespace {

namespace map_data = orvessa::map_data;
using orvessa::MapObjectData;
using orvessa::MapTileData;
using orvessa::MapTilePos;
using orvessa::MapTileReference;
using Clock = std::chrono::steady_clock;

constexpr int kTiles = 40;
constexpr int kKinds = 20;
constexpr int kObjects = 20;
constexpr int kExtraTiles = 40;

// Gives the object seven fields when index is odd (one scale) and nine when it is even (three
// scales), so both scale forms get parsed. Object(2, 3) is "0,Tree_2_3,21.5,0,33.25,51,1.2".
std::string Object(int kind, int index) {
  return std::to_string(index % 3) + ",Tree_" + std::to_string(kind) + "_" + std::to_string(index) +
         "," + std::to_string(index * 7 % 180) + ".5,0," + std::to_string(index * 11 % 180) +
         ".25," + std::to_string(index * 17 % 360) + "," + (index % 2 ? "1.2" : "1,1.5,0.8");
}

// Both readers get the same three strings, built once before the timed loop, so making the text
// costs neither side anything.
struct Texts {
  std::string tileMap;
  std::string tileDefine;
  std::string extras;
};

Texts MakeTexts() {
  Texts texts;
  texts.tileMap = "MapSize, 40, 40\n";
  for (int y = 0; y < kTiles; ++y) {
    for (int x = 0; x < kTiles; ++x) {
      // One line per tile with x running fastest; the plain reader relies on this order, as a line
      // holds no position of its own. Tile (3, 4) becomes "TP_Kind7,270,1"; the last field appears
      // only where x + y is a multiple of 7.
      texts.tileMap += "TP_Kind" + std::to_string((x + y) % kKinds) + "," +
                       std::to_string((x % 4) * 90) + ((x + y) % 7 == 0 ? ",1\n" : "\n");
    }
  }
  for (int kind = 0; kind < kKinds; ++kind) {
    texts.tileDefine += "TP_Kind" + std::to_string(kind) + "|";
    for (int i = 0; i < kObjects; ++i) texts.tileDefine += (i ? ";" : "") + Object(kind, i);
    texts.tileDefine += "\n";
  }
  for (int tile = 0; tile < kExtraTiles; ++tile) {
    // The key packs a position as x + y * 100. Tile 7 gives 7 + 3 * 100 = 307, read back as x 7, y
    // 3. Since x differs for each of the 40 tiles, no two keys collide.
    texts.extras += std::to_string(tile % kTiles + (tile / 2) * 100);
    for (int i = 0; i < kObjects; ++i) texts.extras += ";" + Object(tile, i);
    texts.extras += "\n";
  }
  return texts;
}

// --- the plain reader ---

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (c == separator) {
      // Empty pieces are dropped, so the newline that ends each text makes no extra line. An empty
      // field would vanish too and shift the later ones down; the generated texts have none.
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

// Needs at least six fields, since indexes 0 to 5 are read without a test.
std::shared_ptr<MapObjectData> PlainObject(const std::vector<std::string>& fields) {
  auto object = std::make_shared<MapObjectData>();
  object->_mode = static_cast<int32_t>(std::strtol(fields[0].c_str(), nullptr, 10));
  object->_prefabId = fields[1];
  object->_pos = {std::strtof(fields[2].c_str(), nullptr), std::strtof(fields[3].c_str(), nullptr),
                  std::strtof(fields[4].c_str(), nullptr)};
  object->_yaw = std::strtof(fields[5].c_str(), nullptr);
  // Nine fields or more carry a scale per axis, seven or eight a single scale for all three; with
  // six, _scale keeps the value it was constructed with.
  if (fields.size() >= 9) {
    object->_scale = {std::strtof(fields[6].c_str(), nullptr),
                      std::strtof(fields[7].c_str(), nullptr),
                      std::strtof(fields[8].c_str(), nullptr)};
  } else if (fields.size() >= 7) {
    const float scale = std::strtof(fields[6].c_str(), nullptr);
    object->_scale = {scale, scale, scale};
  }
  object->_lod = 0;
  return object;
}

void PlainRead(const Texts& texts, map_data::TileMap& tiles, map_data::TileDefines& defines,
               map_data::ExtraObjects& extras) {
  // The dictionaries outlive the iterations, so from the second pass on this also frees the
  // previous pass's entries, within the plain reader's time.
  tiles.clear();
  std::vector<std::string> lines = Split(texts.tileMap, '\n');
  const std::vector<std::string> header = Split(lines[0], ',');
  // The header splits into "MapSize", " 40" and " 40"; strtol skips the leading space. Only the
  // width is needed to place the tiles.
  const int width = static_cast<int>(std::strtol(header[1].c_str(), nullptr, 10));
  for (size_t n = 1; n < lines.size(); ++n) {
    const std::vector<std::string> fields = Split(lines[n], ',');
    const int slot = static_cast<int>(n - 1);
    // The size test comes first because most lines have no third field to read.
    const bool flow = fields.size() >= 3 && std::strtol(fields[2].c_str(), nullptr, 10) == 1;
    tiles[MapTilePos{slot % width, slot / width}] = std::make_shared<MapTileReference>(
        slot % width, slot / width, fields[0], std::strtof(fields[1].c_str(), nullptr), flow);
  }
  defines.clear();
  for (const std::string& line : Split(texts.tileDefine, '\n')) {
    const std::vector<std::string> parts = Split(line, '|');
    auto data = std::make_shared<MapTileData>();
    for (const std::string& text : Split(parts[1], ';')) {
      data->objDataList.push_back(PlainObject(Split(text, ',')));
    }
    defines[parts[0]] = data;
  }
  extras.clear();
  for (const std::string& line : Split(texts.extras, '\n')) {
    const std::vector<std::string> parts = Split(line, ';');
    const int key = static_cast<int>(std::strtol(parts[0].c_str(), nullptr, 10));
    auto data = std::make_shared<MapTileData>();
    // Piece 0 is the key, so the objects start at 1.
    for (size_t i = 1; i < parts.size(); ++i) {
      data->objDataList.push_back(PlainObject(Split(parts[i], ',')));
    }
    extras[MapTilePos{key % 100, key / 100}] = data;
  }
}

void BM_ReadMapRatio(benchmark::State& state) {
  // This sink discards what it receives, so no message is printed during the timed reads.
  engine::Debug::SetSink([](engine::LogType, const std::string&) {});
  const Texts texts = MakeTexts();
  // The first two values must agree with the 40, 40 of the "MapSize" header.
  const map_data::TileMapLayout layout{kTiles, kTiles, 1};
  map_data::TileMap tiles;
  map_data::TileDefines defines;
  map_data::ExtraObjects extras;
  map_data::TileMap plainTiles;
  map_data::TileDefines plainDefines;
  map_data::ExtraObjects plainExtras;
  double readerSeconds = 0.0;
  double plainSeconds = 0.0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    map_data::ReadTileMap(texts.tileMap, layout, "bench", tiles);
    map_data::ReadTileDefine(texts.tileDefine, "bench", defines);
    map_data::ReadExtraObjects(texts.extras, extras, nullptr);
    const auto t1 = Clock::now();
    PlainRead(texts, plainTiles, plainDefines, plainExtras);
    const auto t2 = Clock::now();
    // Uses all six results after t2, so neither timed span includes it.
    benchmark::DoNotOptimize(tiles.size() + defines.size() + extras.size() + plainTiles.size() +
                             plainDefines.size() + plainExtras.size());
    // Times are summed over the iterations and divided once at the end. The time the library
    // itself reports covers both readers together.
    readerSeconds += std::chrono::duration<double>(t1 - t0).count();
    plainSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  engine::Debug::SetSink(nullptr);
  // Checks the entry counts left by the last iteration, between the two sides and against the
  // expected 1600 tiles, 20 defines and 40 extra tiles. A reader that dropped entries would
  // otherwise look faster than it is.
  if (tiles.size() != plainTiles.size() || defines.size() != plainDefines.size() ||
      extras.size() != plainExtras.size() || tiles.size() != static_cast<size_t>(kTiles) * kTiles ||
      defines.size() != kKinds || extras.size() != kExtraTiles) {
    state.SkipWithError("the readers and the plain reader did not read the same map");
  }
  // Readers taking 3 s against 2 s for the plain side give 1.5, just within the goal. Without any
  // plain time the counter is 0 instead of a division by zero.
  state.counters["ratio"] = plainSeconds > 0.0 ? readerSeconds / plainSeconds : 0.0;
}
BENCHMARK(BM_ReadMapRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
