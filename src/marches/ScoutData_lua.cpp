// The scouts' data record in its script form: `ScoutData.New()` and `ScoutData.New(table)`,
// every creature-record member and the scout's own fields as read and write values.
#include <cmath>
#include <memory>
#include <type_traits>

#include "core/lua/bindings/MathTables.h"
#include "marches/MapBiologyData_lua.h"
#include "marches/MarchesSubsystem.h"
#include "marches/ScoutData.h"
#include "platform/lua/Lua.h"

template <>
struct lua::SharedClass<orvessa::ScoutData> : std::true_type {};

namespace orvessa {

void RegisterScoutData(lua::LuaState& state) {
  lua::SharedClassBinder<ScoutData> binder(state, "ScoutData");
  binder.Static(
      "New", [] { return std::make_shared<ScoutData>(); },
      [](const lua::LuaTable& table) { return std::make_shared<ScoutData>(table); });
  AddMapBiologyDataMembers(binder, state);
  AddDataField(binder, "index", &ScoutData::index);
  AddDataField(binder, "targetId", &ScoutData::targetId);
  AddDataField(binder, "name", &ScoutData::name);
  AddDataField(binder, "lvl", &ScoutData::lvl);
  // The target stays on whole map coordinates.
  binder.Property(
      "targetPos", [](const ScoutData& data) { return data.targetPos; },
      [](ScoutData& data, const engine::Vector2& point) {
        data.targetPos = engine::Vector2(std::trunc(point.x), std::trunc(point.y));
      });
}

}  // namespace orvessa
