/*
 * Lets scripts make a map, reach the current one through `self` and choose its grid.
 */
#include <memory>
#include <type_traits>

#include "overlays/CLGrid.h"
#include "overlays/CLMap.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

template <>
struct lua::SharedClass<orvessa::CLMap> : std::true_type {};

namespace orvessa {

void RegisterCLMap(lua::LuaState& state) {
  // Setting `self` does not keep a map alive: the script has to hold it, and once the last owner
  // lets go, lock gives an empty pointer.
  lua::SharedClassBinder<CLMap>(state, "CLMap")
      .Static("New", [] { return CLMap::New(); })
      .StaticField(
          "self", [] { return CLMap::self.lock(); },
          [](const std::shared_ptr<CLMap>& map) { CLMap::self = map; })
      .Property(
          "grid", [](const CLMap& map) { return map.grid.Get(); },
          [](CLMap& map, CLGrid* grid) { map.grid = engine::Ref<CLGrid>(grid); });
}

}  // namespace orvessa
