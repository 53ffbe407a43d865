/*
 * Builds a random tile map in memory as text, bytes and JSON templates keyed by relative path,
 * then writes each entry to disk and lists it in `pack.json`. The random draws run in a fixed
 * sequence: tiles first, then the define's objects, then the extras. Adding, removing or moving a
 * draw therefore changes the map that a given seed produces. As the text is built, the same values
 * go into the struct's vectors, so both descriptions of the map must be changed together.
 */
#include "support/ScaleMapFiles.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/core/Random.h"

namespace bench_support {

namespace {

namespace fs = std::filesystem;

// One object of a define or extra line: mode, template, position in the tile, yaw, scale; the
// same kept in `kept`.
std::string ScaleMapObject(int mode, const char* name, std::vector<ScaleMapFiles::Object>& kept) {
  ScaleMapFiles::Object& object = kept.emplace_back();
  object.mode = mode;
  object.name = name;
  // One draw per statement keeps the order x, z, yaw fixed. The upper bound is exclusive, so
  // positions run from 0 to 175 and yaw from 0 to 358.
  object.x = engine::Random::Range(0, 176);
  object.z = engine::Random::Range(0, 176);
  object.yaw = engine::Random::Range(0, 359);
  // Height is always 0 and scale 1, so a tree at (12, 90) turned by 45 reads
  // `0,ScaleTree,12,0,90,45,1`.
  return std::to_string(mode) + "," + name + "," + std::to_string(object.x) + ",0," +
         std::to_string(object.z) + "," + std::to_string(object.yaw) + ",1";
}

// The frame list of a sheet of `count` frames without images: five orientation blocks of one
// frame per animation kind.
std::string SheetFrames(int count) {
  std::string frames;
  for (int f = 0; f < count; ++f) frames += f ? ", null" : "null";
  return frames;
}

// Any mode other than 0 and 1 gives the rock. The names must match the object templates that Write
// stores.
const char* ScaleMapTemplate(int mode) {
  return mode == 0 ? "ScaleTree" : mode == 1 ? "ScaleGrove" : "ScaleRock";
}

}  // namespace

std::string ScaleMapFiles::KindName(int kind) {
  return "TP_Scale" + std::to_string(kind);
}

// Meant for one call per instance: the tile and define vectors and the counters grow from their
// present contents, and only `tileExtras` is reset.
void ScaleMapFiles::Write(const fs::path& source, int areaCellsPerTile) {
  std::map<std::string, std::string> files;
  std::string tileMap;
  for (int z = 0; z < kTiles; ++z) {
    for (int x = 0; x < kTiles; ++x) {
      const int kind = engine::Random::Range(0, kKinds);
      const int rotation = engine::Random::Range(0, 4) * 90;
      tileKinds.push_back(kind);
      tileRotations.push_back(rotation);
      // A line reads `TP_Scale3,90`, or `TP_Scale3,90,1` where water flows.
      tileMap += KindName(kind) + "," + std::to_string(rotation) +
                 (engine::Random::Range(0, 7) == 0 ? ",1\n" : "\n");
    }
  }
  files[std::string("MapData/") + kMapName + ".txt"] = tileMap;

  std::string define;
  for (int kind = 0; kind < kKinds; ++kind) {
    define += KindName(kind) + "|";
    const int count = engine::Random::Range(5, 21);
    std::vector<Object>& objects = kindObjects.emplace_back();
    for (int i = 0; i < count; ++i) {
      // Modes cycle in order, so 5 objects get 0, 1, 2, 0, 1 and add two forest pieces.
      const int mode = i % 3;
      define += (i ? ";" : "") + ScaleMapObject(mode, ScaleMapTemplate(mode), objects);
      forestPieces += mode == 1;
    }
    defineObjects += count;
    define += "\n";
  }
  files[std::string("MapData/") + kDefineName + ".td.txt"] = define;

  std::string extras;
  // Sized for the whole map up front, so tiles skipped below keep an empty list and the index
  // stays the tile number.
  tileExtras.assign(static_cast<size_t>(kTiles) * kTiles, {});
  for (int tile = 0; tile < kTiles * kTiles; ++tile) {
    if (engine::Random::Range(0, 10) != 0) continue;
    const int x = tile % kTiles;
    const int z = tile / kTiles;
    // The key packs both coordinates and stays unique while `kTiles` is at most 100: tile 85 has x
    // 5 and z 2, giving 205.
    extras += std::to_string(z * 100 + x);
    const int count = engine::Random::Range(1, 4);
    for (int i = 0; i < count; ++i) {
      extras += ";" + ScaleMapObject(2, "ScaleRock", tileExtras[static_cast<size_t>(tile)]);
    }
    extras += "\n";
    ++extraTiles;
  }
  files[std::string("MapData/") + kMapName + "_ext.txt"] = extras;

  // The control map: one byte per area cell, an area per block of 4 × 4 tiles.
  const int cells = areaCellsPerTile * kTiles;
  std::string control(static_cast<size_t>(cells) * static_cast<size_t>(cells), '\0');
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      // Integer division goes from cell to tile to block. With 2 cells per tile, row 17 and column
      // 33 fall in block row 2 and column 4, so block 24 and byte 25. Adding 1 keeps 0 out of the
      // map.
      const int block = (row / areaCellsPerTile / 4) * 10 + column / areaCellsPerTile / 4;
      control[static_cast<size_t>(row) * static_cast<size_t>(cells) + static_cast<size_t>(column)] =
          static_cast<char>(1 + block % 250);
    }
  }
  files[kControlMap] = control;

  for (int kind = 0; kind < kKinds; ++kind) {
    for (int level = 1; level <= 5; ++level) {
      const std::string n = std::to_string(level);
      files["Prefabs/MapTile/Lod" + n + "/" + KindName(kind) + "_L" + n + ".prefab"] =
          R"({"format": 1, "root": {"name": "Terrain)" + n +
          R"(", "children": [)"
          R"({"name": "River_water"}, {"name": "Plane001_0"}]}})";
    }
  }
  files["Prefabs/Trees/ScaleTree.prefab"] =
      R"({"format": 1, "root": {"name": "ScaleTree", "tag": "Tree"}})";
  // Layer 13 is spelled out in the JSON and has to stay equal to `kTreesLayer`.
  files["Prefabs/Forest/ScaleGrove.prefab"] =
      R"({"format": 1, "root": {"name": "ScaleGrove", "layer": 13, "components": [{"type":
         "MeshRenderer", "fields": {"boundsMin": [-4, 0, -2], "boundsMax": [4, 3, 2]}}]}})";
  files["Prefabs/ScaleRock.prefab"] = R"({"format": 1, "root": {"name": "ScaleRock"}})";
  files[std::string("prefabs/") + "scaleelementmodel.prefab"] =
      std::string(R"({"format": 1, "root": {"name": ")") + kElementModel +
      R"(", "children": [{"name": "Body", "components": [{"type": "BoxCollider"}]}]}})";
  // The looks of the monsters, bosses and model monsters carry the box collider their movers
  // size when they are added, as the game's looks do; creatures and effects are bare objects.
  for (const char* look : {"ScaleMonster", "ScaleBoss", "ScaleModel"}) {
    files[std::string("Prefabs/") + look + ".prefab"] =
        std::string(R"({"format": 1, "root": {"name": ")") + look +
        R"(", "components": [{"type": "BoxCollider"}]}})";
  }
  for (const char* look : {"ScaleCreature", "ScaleEffect"}) {
    files[std::string("Prefabs/") + look + ".prefab"] =
        std::string(R"({"format": 1, "root": {"name": ")") + look + R"("}})";
  }
  // The marches' root (its mover, box collider and node component over the units' parent and
  // the name) and the drawn unit of every soldier (its animator over a sprite sheet, its
  // UnitMove).
  files[kMarchRoot] = R"({"format": 1, "root": {"name": "ScaleMarchRoot", "active": false,
    "components": [{"type": "BoxCollider"}, {"type": "MapBiologyOperation"},
      {"type": "MapBiologyNodeHelper", "fields": {"nodeChild": {"ref": "Units"},
        "nodeText": {"ref": "Name"}}}],
    "children": [{"name": "Units"}, {"name": "Name", "active": false}, {"name": "Tail"}]}})";
  // The 20 frames are five orientations times the four entries of `animationDefine`.
  files[kMarchUnit] = R"({"format": 1, "root": {"name": "ScaleUnit", "components": [
      {"type": "TexSheetAnimBehaviour"}, {"type": "UnitMove"}], "children": [
      {"name": "Body", "components": [{"type": "SpriteRenderer"},
        {"type": "TexSheetUnitDefine", "fields": {"spritesNomal": [)" +
                      SheetFrames(20) +
                      R"(], "animationDefine": [[0, 0], [1, 1], [2, 2], [3, 3]]}}]}]}})";
  files["aqualityd.txt"] = "\n";

  std::string bundles;
  // The map iterates in path order, so the bundle list does not depend on the order in which files
  // were added above.
  for (const auto& [path, content] : files) {
    fs::create_directories((source / path).parent_path());
    // Binary mode keeps the control map's bytes unchanged; text mode could expand a byte of value
    // 10 on Windows. The temporary stream closes at the end of the statement.
    std::ofstream(source / path, std::ios::binary) << content;
    // Paths enter the JSON unescaped, so they must contain no quotes or backslashes.
    bundles += std::string(bundles.empty() ? "" : ", ") + R"({"name": ")" + path +
               R"(", "files": [")" + path + R"("]})";
  }
  std::ofstream(source / "pack.json") << R"({"bundles": [)" << bundles << "]}";
}

}  // namespace bench_support
