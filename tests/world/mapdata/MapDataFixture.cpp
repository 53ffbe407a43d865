/*
 * Gives each test a known starting state and packs its map texts into bundles. Script events go
 * into a Lua list, and Emitted brings them back to C++ as one joined string that it splits again.
 */
#include "world/mapdata/MapDataFixture.h"

#include "support/lua/LuaTestHelpers.h"
#include "world/World.h"

namespace map_data_test {

namespace {

void ResetWorldGeometry() {
  orvessa::World::SetTileCountX(40);
  orvessa::World::SetTileCountY(40);
  orvessa::World::SetServerCount(1);
  orvessa::World::TileCellCount = 10;
}

}  // namespace

MapDataFixture::MapDataFixture() {
  ResetWorldGeometry();
  orvessa::MapDataMgr::ResetStatics();
  testing_support::RunChunk(lua_, R"(
    emitted = {}
    Events = {}
    function Events.Emit(events, name, value) emitted[#emitted + 1] = name end
  )");
}

MapDataFixture::~MapDataFixture() {
  // A destructor body runs before the members are destroyed, so lua_ still exists while the
  // statics are reset.
  orvessa::MapDataMgr::ResetStatics();
  ResetWorldGeometry();
}

bool MapDataFixture::PackMapFiles(const std::map<std::string, std::string>& files) {
  std::string bundles;
  for (const auto& [path, content] : files) {
    WriteFile(CacheSource() / path, content);
    // Each entry starts with a comma, so this text continues a JSON list and is not a list by
    // itself.
    bundles += R"(, {"name": ")" + path + R"(", "files": [")" + path + R"("]})";
  }
  const bool packed = PackCacheBundles(true, bundles);
  EXPECT_TRUE(packed);
  return packed;
}

std::vector<std::string> MapDataFixture::Emitted() {
  std::vector<std::string> names;
  const std::vector<lua::Value> result =
      testing_support::RunChunk(lua_, "return table.concat(emitted, '|')");
  // Without this return, an empty join would be split into one empty name.
  if (result.empty() || result[0].AsString().empty()) return names;
  std::string all = result[0].AsString();
  size_t start = 0;
  while (true) {
    const size_t bar = all.find('|', start);
    // For "a|b" the first pass takes "a" and moves start to 2; the second finds no bar, takes "b"
    // and ends.
    names.push_back(all.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return names;
}

void MapDataFixture::ClearEmitted() {
  testing_support::RunChunk(lua_, "emitted = {}");
}

}  // namespace map_data_test
