#include <cstdint>
#include <optional>

#include "platform/lua/Lua.h"
#include "world/WorldBindings.h"

namespace orvessa {

void BindWorldRegistry(WorldBinder& binder, lua::LuaState& /*state*/) {
  binder
      .StaticField(
          "HotCityID", [] { return World::HotCityID; }, [](int64_t id) { World::HotCityID = id; })
      .Static("GetHotCityID", &World::GetHotCityID)
      .Static("SetHotCityID", &World::SetHotCityID)
      .Static("GetHotCity", &World::GetHotCity)
      .Static("GetCityByID", &World::GetCityByID)
      // The script table may be left out.
      .Static("AddCity",
              [](int64_t id, const lua::LuaTable& param,
                 const std::optional<lua::LuaTable>& scriptTab) {
                World::AddCity(id, param, scriptTab.value_or(lua::LuaTable()));
              })
      .Static("RemoveCity", &World::RemoveCity)
      .StaticField("CityCount", &World::CityCount);
}

}  // namespace orvessa
