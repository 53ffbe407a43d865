/*
 * Gives scripts the route record as a shared object and converts between Lua tables and the C++
 * point and index lists. Each binding converts its arguments and then calls the matching PathItem
 * method, so the id checks and redrawing rules of that class apply to scripts as well.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include "core/lua/bindings/ScriptLists.h"
#include "formations/FormationsSubsystem.h"
#include "formations/PathItem_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// A script's array of point indices (entries 1 to its length that are whole numbers).
std::vector<int32_t> IndicesOf(const lua::LuaTable& table) {
  std::vector<int32_t> indices;
  const int64_t length = table.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = table.Get(i);
    // Other entries are skipped and not reported: {4, "x", 2} gives 4 and 2.
    if (entry.GetKind() == lua::Value::Kind::Integer) {
      indices.push_back(static_cast<int32_t>(entry.AsInteger()));
    }
  }
  return indices;
}

}  // namespace

// `PathItem.New()` (a free record) and `PathItem.New(id, points, obj)`; points are arrays of
// Vector3 tables, `UpdatePoints` takes a table of index (from 0) to Vector3 and `RemovePoints`
// an array of indices.
void RegisterPathItem(lua::LuaState& state) {
  using PathType = PathfindingMgr::PathType;
  lua::SharedClassBinder<PathItem> binder(state, "PathItem");
  binder
      .Static(
          "New", [] { return std::make_shared<PathItem>(); },
          [](int64_t id, const lua::LuaTable& points, engine::SceneObject* obj) {
            // A refused id, object or point list still returns a record, a free one whose id is 0,
            // so scripts should test the id and not the result for nil.
            return std::make_shared<PathItem>(id, Vector3sOf(points, 2, "PathItem.New"), obj);
          })
      .Property(
          "id", [](const PathItem& item) { return item.id(); },
          [](PathItem& item, int64_t id) { item.Setid(id); })
      .Property(
          "obj", [](const PathItem& item) { return item.obj(); },
          [](PathItem& item, engine::SceneObject* obj) { item.Setobj(obj); })
      .Property("lineRenderer", [](const PathItem& item) { return item.lineRenderer(); })
      .Property(
          "points", [&state](const PathItem& item) { return Vector3sTable(state, item.points()); },
          [](PathItem& item, const lua::LuaTable& points) {
            item.Setpoints(Vector3sOf(points, 2, "PathItem.points"));
          })
      .Method("ResetPoints",
              [](PathItem& item, int64_t id, const lua::LuaTable& points) {
                item.ResetPoints(id, Vector3sOf(points, 3, "ResetPoints"));
              })
      .Method("UpdatePoints",
              [](PathItem& item, int64_t id, const lua::LuaTable& points) {
                // The keys are used as they stand, so key 0 is the first point, unlike a usual Lua
                // array.
                item.UpdatePoints(id, IndexedVector3sOf(points));
              })
      .Method("RemovePoints",
              [](PathItem& item, int64_t id, const lua::LuaTable& indices) {
                // The values count from 0 even though the array holding them counts from 1: {0}
                // removes the first point.
                item.RemovePoints(id, IndicesOf(indices));
              })
      .Method("SetPathType", [](PathItem& item, PathType pathType) { item.SetPathType(pathType); })
      .Method("SetPathTexture",
              [](PathItem& item, PathType pathType) { item.SetPathTexture(pathType); })
      .Method("SetPathActive", &PathItem::SetPathActive)
      .Method("Clear", &PathItem::Clear);
}

}  // namespace orvessa
