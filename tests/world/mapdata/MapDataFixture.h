#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/lua/LuaState.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/LogCapture.h"
#include "support/lua/GameScriptScope.h"
#include "world/mapdata/MapDataMgr.h"

namespace map_data_test {

// The map data reader over the real asset cache: the map texts a test gives are packed by the
// real packer into bundles of their own (one per file, named after its path, as the cache asks
// for them). A Lua state with every binding stands in for the scripts: it is the toolkit's
// state, and its `Events.Emit` records the script events sent in the global list "emitted".
// The reader's contents and the world's tile counts are reset around each test.
class MapDataFixture : public cache_test::ResourceMgrFixture {
 protected:
  MapDataFixture();
  ~MapDataFixture() override;

  // Packs `files` (asset path to content) as bundles; false, and a test failure, when the
  // packer fails.
  bool PackMapFiles(const std::map<std::string, std::string>& files);

  orvessa::MapDataMgr& Reader() { return *orvessa::MapDataMgr::Instance(); }
  // The script events sent so far, by name.
  std::vector<std::string> Emitted();
  void ClearEmitted();

  lua::LuaState lua_;
  testing_support::GameScriptScope scripts_{lua_};
  testing_support::LogCapture log_;
};

}  // namespace map_data_test
