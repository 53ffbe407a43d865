#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/helper/HelperAssetFiles.h"

namespace orvessa {

void RegisterHelperAssetFiles(lua::LuaState& state) {
  lua::ClassBinder<>(state, "Helper", lua::Registrant{"resources"})
      .Static("ReadBytes", &HelperAssetFiles::ReadBytes)
      // Item 1: whether the file is there; item 2: its full path. Gives 2.
      .Static("TryGetDataFile", [](const std::string& name, const lua::LuaTable& result) {
        std::string fullPath;
        const bool found = HelperAssetFiles::TryGetDataFile(name, fullPath);
        result.Set(1, found);
        result.Set(2, fullPath);
        return 2;
      });
}

}  // namespace orvessa
