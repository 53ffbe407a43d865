#include <cstdint>
#include <tuple>

#include "overlays/BorderLinesMgr.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The snapped position comes back as two results, x and y.
void RegisterBorderLinesMgr(lua::LuaState& state) {
  lua::ClassBinder<>(state, "BorderLinesMgr")
      .StaticField("GridCoordUnit", [] { return BorderLinesMgr::GridCoordUnit; })
      .Static("GetFixGridPos", [](int32_t coordX, int32_t coordY, int32_t range) {
        const auto [x, y] = BorderLinesMgr::GetFixGridPos(coordX, coordY, range);
        return std::make_tuple(x, y);
      });
}

}  // namespace orvessa
