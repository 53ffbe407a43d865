#include "overlays/LodHideOverCity.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterLodHideOverCity(lua::LuaState& state) {
  lua::ClassBinder<LodHideOverCity>(state, "LodHideOverCity")
      .Static("New", lua::ComponentConstructor<LodHideOverCity>())
      .StaticField(
          "OverCityDistance", [] { return LodHideOverCity::OverCityDistance; },
          [](float distance) { LodHideOverCity::OverCityDistance = distance; });
}

}  // namespace orvessa
