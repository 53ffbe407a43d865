#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/KEGUIToolsResourcePaths.h"

namespace orvessa {

// The toolkit's resource paths on its one class table. GetResPathOnPeristent2 gives the scripts
// two results: the path and the byte offset.
void RegisterKEGUIToolsResourcePaths(lua::LuaState& state) {
  lua::ClassBinder<>(state, "KEGUITools", lua::Registrant{"resources"})
      .Static("GetResPath", &KEGUIToolsResourcePaths::GetResPath)
      .Static("GetResPathOnPeristent", &KEGUIToolsResourcePaths::GetResPathOnPeristent)
      .Static("GetResPathOnPeristent2",
              [](const std::string& relativePath, const std::string& fallback) {
                int64_t offset = 0;
                std::string path =
                    KEGUIToolsResourcePaths::GetResPathOnPeristent2(relativePath, fallback, offset);
                return std::make_tuple(std::move(path), offset);
              });
}

}  // namespace orvessa
