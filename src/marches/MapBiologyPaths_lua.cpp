#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "marches/MapBiologyBindings.h"
#include "marches/MapBiologyData_lua.h"
#include "marches/TroopsData_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa::map_biology_paths_binding {

// A list of points a creature's path member answers: pushed as an array of vector tables
// ({x = , y = , z = } world points, {x = , y = } map points).
template <class Point>
struct PointList {
  std::vector<Point> points;
};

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

namespace orvessa {

namespace map_biology_paths_binding {

using WorldPoints = PointList<engine::Vector3>;
using MapPoints = PointList<engine::Vector2>;

// The server-time walk of a data record (a creature's or a march's, or nil): the rest of the
// path in map points; `callback`, when given, gets the current point ({x = -1, y = -1} for
// none) as a table made beside it.
MapPoints CalculationNewPositionFor(MapBiology& self, const MapBiologyData* data,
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

}  // namespace map_biology_paths_binding

void BindMapBiologyPaths(MapBiologyBinder& binder) {
  using map_biology_paths_binding::CalculationNewPositionFor;
  using map_biology_paths_binding::MapPoints;
  using map_biology_paths_binding::WorldPoints;
  binder
      // {x = -1, y = -1}: the current point of a server-time walk that has none.
      .StaticField("NonePoint", [] { return MapBiology::NonePoint; })
      // The data record is a MapBiologyData or a TroopsData; nil gives the none point.
      .Method(
          "CalculationNewPosition",
          [](MapBiology& self, const std::shared_ptr<MapBiologyData>& data,
             const lua::LuaFunction& callback) -> MapPoints {
            return CalculationNewPositionFor(self, data.get(), callback);
          },
          [](MapBiology& self, const std::shared_ptr<TroopsData>& data,
             const lua::LuaFunction& callback) -> MapPoints {
            return CalculationNewPositionFor(self, data.get(), callback);
          })
      // Paths are arrays of world points.
      .Method(
          "Move",
          [](MapBiology& self, const lua::LuaTable& newPath, const engine::Vector3& currPosition) {
            self.Move(Vector3sOf(newPath, 2, "Move"), currPosition);
          })
      .Method("UpdateMovePoints",
              [](MapBiology& self, const lua::LuaTable& newPath, const engine::Vector3& nextPoint,
                 bool isDisplayPath) {
                self.UpdateMovePoints(Vector3sOf(newPath, 2, "UpdateMovePoints"), nextPoint,
                                      isDisplayPath);
              })
      // The new world path, or nil.
      .Method("RecalculationPath",
              [](MapBiology& self, bool isCalculationPath) -> std::optional<WorldPoints> {
                std::optional<std::vector<engine::Vector3>> points =
                    self.RecalculationPath(isCalculationPath);
                if (!points) return std::nullopt;
                return WorldPoints{std::move(*points)};
              })
      .Method("UpdateCurrPosition",
              [](MapBiology& self, int32_t x, int32_t z, bool isCurrWorldPos) {
                self.UpdateCurrPosition(x, z, isCurrWorldPos);
              })
      .Method("Stop", [](MapBiology& self) { self.Stop(); })
      .Method("ClearPath", [](MapBiology& self) { self.ClearPath(); })
      .Method("UpdateSpeed", [](MapBiology& self, float newSpeed) { self.UpdateSpeed(newSpeed); })
      .Method("GetResiduePoints",
              [](const MapBiology& self) -> WorldPoints { return {self.GetResiduePoints()}; });
}

}  // namespace orvessa
