/*
 * Registers the resource path lookups on the binder, turning the offset that one of them writes
 * through a reference into a second script result.
 */
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// GetResPathOnPeristent2 gives the scripts two results: the path and the byte offset.
void BindKEGUIToolsResourcePaths(lua::ClassBinder<>& binder) {
  binder.Static("GetResPath", &KEGUITools::GetResPath)
      .Static("GetResPathOnPeristent", &KEGUITools::GetResPathOnPeristent)
      .Static("GetResPathOnPeristent2", [](const std::string& relativePath,
                                           const std::string& fallback) {
        // Starting at 0 gives the script a defined offset even if the member does not write one.
        int64_t offset = 0;
        std::string path = KEGUITools::GetResPathOnPeristent2(relativePath, fallback, offset);
        // The path is moved, as it is not used again, and the offset is copied into the tuple.
        return std::make_tuple(std::move(path), offset);
      });
}

}  // namespace orvessa
