#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyData_lua.h"
#include "marches/TroopsData_lua.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

// The creature's path members as the scripts see them, on the objects of any class of the
// creature tree: shared classes have no bases in the binding layer, so each creature class
// binds them on its own objects (the members reach its overrides through the virtual calls).
namespace orvessa::map_biology_paths_binding {

// A list of points a creature's path member answers: pushed as an array of vector tables
// ({x = , y = , z = } world points, {x = , y = } map points).
template <class Point>
struct PointList {
  std::vector<Point> points;
};

using WorldPoints = PointList<engine::Vector3>;
using MapPoints = PointList<engine::Vector2>;

}  // namespace orvessa::map_biology_paths_binding

namespace lua {

template <class Point>
struct Stack<orvessa::map_biology_paths_binding::PointList<Point>> {
  static void Push(lua_State* L, const orvessa::map_biology_paths_binding::PointList<Point>& list) {
    luaL_checkstack(L, 2, "creature path points");
    lua_createtable(L, static_cast<int>(list.points.size()), 0);
    lua_Integer position = 0;
    for (const Point& point : list.points) {
      Stack<Point>::Push(L, point);
      lua_rawseti(L, -2, ++position);
    }
  }
};

}  // namespace lua

namespace orvessa::map_biology_paths_binding {

// The server-time walk of a data record (a creature's or a march's, or nil): the rest of the
// path in map points; `callback`, when given, gets the current point ({x = -1, y = -1} for
// none) as a table made beside it.
inline MapPoints CalculationNewPositionFor(MapBiology& self, const MapBiologyData* data,
                                           const lua::LuaFunction& callback) {
  MapBiology::PointCallback onPoint;
  if (!callback.IsEmpty()) {
    onPoint = [callback](const engine::Vector2& point) {
      const lua::LuaTable table = lua::LuaTable::NewBeside(callback);
      table.Set("x", lua::Value(point.x));
      table.Set("y", lua::Value(point.y));
      callback.Call({lua::Value(table)});
    };
  }
  return {self.CalculationNewPosition(data, onPoint)};
}

// Walking against server time. Each member calls through the creature base, so a name a
// subclass hides in C++ still reaches the base's member (and its overrides).
template <class T>
void BindMapBiologyPathMembers(lua::SharedClassBinder<T>& binder) {
  using M = MapBiology;
  binder
      // {x = -1, y = -1}: the current point of a server-time walk that has none.
      .StaticField("NonePoint", [] { return M::NonePoint; })
      // The data record is a MapBiologyData or a TroopsData; nil gives the none point.
      .Method(
          "CalculationNewPosition",
          [](T& self, const std::shared_ptr<MapBiologyData>& data, const lua::LuaFunction& callback)
              -> MapPoints { return CalculationNewPositionFor(self, data.get(), callback); },
          [](T& self, const std::shared_ptr<TroopsData>& data, const lua::LuaFunction& callback)
              -> MapPoints { return CalculationNewPositionFor(self, data.get(), callback); })
      // Paths are arrays of world points.
      .Method("Move",
              [](T& self, const lua::LuaTable& newPath, const engine::Vector3& currPosition) {
                static_cast<M&>(self).Move(Vector3sOf(newPath, 2, "Move"), currPosition);
              })
      .Method("UpdateMovePoints",
              [](T& self, const lua::LuaTable& newPath, const engine::Vector3& nextPoint,
                 bool isDisplayPath) {
                static_cast<M&>(self).UpdateMovePoints(Vector3sOf(newPath, 2, "UpdateMovePoints"),
                                                       nextPoint, isDisplayPath);
              })
      // The new world path, or nil.
      .Method("RecalculationPath",
              [](T& self, bool isCalculationPath) -> std::optional<WorldPoints> {
                std::optional<std::vector<engine::Vector3>> points =
                    static_cast<M&>(self).RecalculationPath(isCalculationPath);
                if (!points) return std::nullopt;
                return WorldPoints{std::move(*points)};
              })
      .Method("UpdateCurrPosition",
              [](T& self, int32_t x, int32_t z, bool isCurrWorldPos) {
                static_cast<M&>(self).UpdateCurrPosition(x, z, isCurrWorldPos);
              })
      .Method("Stop", [](T& self) { static_cast<M&>(self).Stop(); })
      .Method("ClearPath", [](T& self) { static_cast<M&>(self).ClearPath(); })
      .Method("UpdateSpeed",
              [](T& self, float newSpeed) { static_cast<M&>(self).UpdateSpeed(newSpeed); })
      .Method("GetResiduePoints", [](const T& self) -> WorldPoints {
        return {static_cast<const M&>(self).GetResiduePoints()};
      });
}

}  // namespace orvessa::map_biology_paths_binding
