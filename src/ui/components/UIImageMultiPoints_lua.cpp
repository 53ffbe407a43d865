#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIImageMultiPoints.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

// Entry "x" (else 1) and "y" (else 2) of a point table; 0 where it is no number.
float Coordinate(const lua::LuaTable& point, const char* name, int64_t index) {
  lua::Value value = point.Get(name);
  if (value.IsNil()) value = point.Get(index);
  return value.IsNumber() ? static_cast<float>(value.AsNumber()) : 0.0f;
}

// The points of an array of {x, y} tables, in order; entries that are no table are skipped.
std::vector<engine::Vector2> PointsOf(const lua::LuaTable& list) {
  std::vector<engine::Vector2> points;
  const int64_t length = list.IsEmpty() ? 0 : list.Length();
  points.reserve(static_cast<size_t>(length));
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = list.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Table) continue;
    const lua::LuaTable point = entry.AsTable();
    points.emplace_back(Coordinate(point, "x", 1), Coordinate(point, "y", 2));
  }
  return points;
}

}  // namespace

// Point lists cross as arrays of {x = , y = } tables.
void RegisterUIImageMultiPoints(lua::LuaState& state) {
  lua::ClassBinder<UIImageMultiPoints> binder(state, "UIImageMultiPoints");
  BindField(binder, "radius", &UIImageMultiPoints::radius);
  binder.Static("New", lua::ComponentConstructor<UIImageMultiPoints>())
      .Base("UIImageBase")
      .Property(
          "points",
          [&state](const UIImageMultiPoints& image) {
            lua::LuaTable list = lua::LuaTable::New(state);
            int64_t index = 0;
            for (const engine::Vector2& point : image.points) {
              lua::LuaTable entry = lua::LuaTable::New(state);
              entry.Set("x", lua::Value(point.x));
              entry.Set("y", lua::Value(point.y));
              list.Set(++index, lua::Value(entry));
            }
            return list;
          },
          [](UIImageMultiPoints& image, const lua::LuaTable& list) {
            image.points = PointsOf(list);
          })
      .Method("SetPoints", [](UIImageMultiPoints& image,
                              const lua::LuaTable& list) { image.SetPoints(PointsOf(list)); })
      .Method("AddPoint", &UIImageMultiPoints::AddPoint);
}

}  // namespace orvessa
