/*
 * Gives the scripts BiologyAttr as a shared object: New makes one, either default-built or from
 * four values, and each property reads or writes the matching field of that same C++ object
 * directly, with no range check on the way.
 */
#include <cstdint>
#include <memory>
#include <type_traits>

#include "marches/BiologyAttr_lua.h"
#include "marches/MarchesSubsystem.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterBiologyAttr(lua::LuaState& state) {
  lua::SharedClassBinder<BiologyAttr> binder(state, "BiologyAttr");
  binder
      .Static(
          "New", [] { return std::make_shared<BiologyAttr>(); },
          [](int32_t id, UnitType unitType, float turnActionRate, float moveSpeed) {
            // The values are passed on by position. Turn rate and move speed are both floats, so
            // swapping them here would still compile and would silently exchange the two.
            return std::make_shared<BiologyAttr>(id, unitType, turnActionRate, moveSpeed);
          })
      .Property(
          "id", [](const BiologyAttr& attr) { return attr.id; },
          [](BiologyAttr& attr, int32_t id) { attr.id = id; })
      .Property(
          "unitType", [](const BiologyAttr& attr) { return attr.unitType; },
          [](BiologyAttr& attr, UnitType unitType) { attr.unitType = unitType; })
      .Property(
          "turnActionRate", [](const BiologyAttr& attr) { return attr.turnActionRate; },
          [](BiologyAttr& attr, float rate) { attr.turnActionRate = rate; })
      .Property(
          "moveSpeed", [](const BiologyAttr& attr) { return attr.moveSpeed; },
          [](BiologyAttr& attr, float speed) { attr.moveSpeed = speed; })
      .Method("ToString", [](const BiologyAttr& attr) { return attr.ToString(); });
}

}  // namespace orvessa
