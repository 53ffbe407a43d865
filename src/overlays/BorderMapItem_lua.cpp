#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "overlays/BorderItem_lua.h"
#include "overlays/BorderMapItem.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

// A border bit map is a plain object the scripts may make and trace.
template <>
struct lua::SharedClass<orvessa::BorderMapItem> : std::true_type {};

namespace orvessa {

namespace {

using engine::Vector2Int;

lua::LuaTable PointsTable(lua::LuaState& state, const std::vector<Vector2Int>& points) {
  lua::LuaTable table = lua::LuaTable::New(state);
  int64_t index = 1;
  for (const Vector2Int& point : points) {
    table.Set(index++, script_tables::Vector2IntValue(state, point));
  }
  return table;
}

lua::LuaTable LinesTable(lua::LuaState& state, const std::vector<std::vector<Vector2Int>>& lines) {
  lua::LuaTable table = lua::LuaTable::New(state);
  int64_t index = 1;
  for (const std::vector<Vector2Int>& line : lines) table.Set(index++, PointsTable(state, line));
  return table;
}

}  // namespace

// Points cross as Vector2Int tables {x = , y = }; outlines as arrays of them, the inner outlines
// and the blocks as arrays of such arrays (copies made at each call). A point argument is a
// Vector2Int or two numbers x, y.
void RegisterBorderMapItem(lua::LuaState& state) {
  using M = BorderMapItem;
  lua::SharedClassBinder<M>(state, "BorderMapItem")
      .Static("New", [] { return std::make_shared<M>(); })
      .Method("Init", &M::Init)
      .Method("AddPickedItem", [](M& map, const BorderItem& item) { map.AddPickedItem(item); })
      .Method(
          "IsPickedPoint",
          [](const M& map, const Vector2Int& point) { return map.IsPickedPoint(point); },
          [](const M& map, int32_t x, int32_t y) { return map.IsPickedPoint(x, y); })
      .Method("SetAsPickedPoint", &M::SetAsPickedPoint)
      .Method(
          "IsDirty", [](const M& map, const Vector2Int& point) { return map.IsDirty(point); },
          [](const M& map, int32_t x, int32_t y) { return map.IsDirty(x, y); })
      .Method(
          "SetAsDirty", [](M& map, const Vector2Int& point) { map.SetAsDirty(point); },
          [](M& map, int32_t x, int32_t y) { map.SetAsDirty(x, y); })
      .Method("CalculateOutterBorderLine", &M::CalculateOutterBorderLine)
      .Method("CalculateInnerBorderLine", &M::CalculateInnerBorderLine)
      .Method("CalculateBorderLine", &M::CalculateBorderLine)
      .Method("CalculateQuadBlock", &M::CalculateQuadBlock)
      .Method("GetOutterBorderLine",
              [&state](const M& map) { return PointsTable(state, map.GetOutterBorderLine()); })
      .Method("GetInnerTerritoryLines",
              [&state](const M& map) { return LinesTable(state, map.GetInnerTerritoryLines()); })
      .Method("GetQuadBlocks",
              [&state](const M& map) { return LinesTable(state, map.GetQuadBlocks()); })
      .Method("GetAbsolutePos", &M::GetAbsolutePos)
      .Method("ToStr", &M::ToStr)
      .Method("OnEnterPool", &M::OnEnterPool);
}

}  // namespace orvessa
