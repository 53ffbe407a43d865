/*
 * Registers the record's script class: the "New" overloads each make a shared record, and the
 * members come from a template that classes of derived records can run too.
 */
#include "marches/MapBiologyData_lua.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "marches/MarchesSubsystem.h"

namespace orvessa {

void RegisterMapBiologyData(lua::LuaState& state) {
  lua::SharedClassBinder<MapBiologyData> binder(state, "MapBiologyData");
  binder.Static(
      "New", [] { return std::make_shared<MapBiologyData>(); },
      [](const lua::LuaTable& table) { return std::make_shared<MapBiologyData>(table); },
      [](int64_t id, float speed, float direction, int64_t startTime, int32_t status,
         std::optional<std::string> pid, const lua::LuaTable& luaPath,
         std::optional<std::string> head, float wantDirection, int32_t relation) {
        // PathOf turns the script's points table into the path pointer that the new record then
        // holds.
        return std::make_shared<MapBiologyData>(
            id, speed, direction, startTime, status, std::move(pid),
            creature_script_tables::PathOf(luaPath), std::move(head), wantDirection, relation);
      });
  // The "luaPath" getter keeps a reference to `state`, which must therefore outlive the binding.
  AddMapBiologyDataMembers(binder, state);
}

}  // namespace orvessa
