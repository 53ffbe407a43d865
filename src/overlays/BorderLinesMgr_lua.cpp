#include <cstdint>
#include <tuple>

#include "overlays/BorderLinesMgr.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// Statics on the class table; the snapped pair reaches the scripts as two results (x, y).
void RegisterBorderLinesMgr(lua::LuaState& state) {
  using M = BorderLinesMgr;
  lua::ClassBinder<>(state, "BorderLinesMgr")
      .StaticField("GridCoordUnit", [] { return M::GridCoordUnit; })
      .StaticField("GridSizeX", [] { return M::GridSizeX; })
      .StaticField("GridSizeY", [] { return M::GridSizeY; })
      .Static("GetFixGridPos", [](int32_t coordX, int32_t coordY, int32_t range) {
        const auto [x, y] = M::GetFixGridPos(coordX, coordY, range);
        return std::make_tuple(x, y);
      });
}

}  // namespace orvessa
