/*
 * Gives Lua scripts the grid component: its constructor, its two operations, its fields as
 * properties and the table of offset types. Setting a property only stores the value and lays
 * nothing out, so a script sets the sizes and offsets first and calls RefreshPoint last.
 */
#include <cstdint>

#include "battle/BattleMapGrid.h"
#include "battle/BattleSubsystem.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The getters of the two list properties capture the state by reference to build their tables, so
// the state must outlive these bindings.
void RegisterBattleMapGrid(lua::LuaState& state) {
  using G = BattleMapGrid;
  using Offset = G::OffsetType;
  lua::ClassBinder<G>(state, "BattleMapGrid")
      .Static("New", lua::ComponentConstructor<G>())
      .Method("RefreshPoint", &G::RefreshPoint)
      .Method("ReorderChildren", &G::ReorderChildren)
      .Property(
          "width", [](const G& grid) { return grid.width; },
          [](G& grid, int32_t width) { grid.width = width; })
      .Property(
          "length", [](const G& grid) { return grid.length; },
          [](G& grid, int32_t length) { grid.length = length; })
      .Property(
          "widthInterval", [](const G& grid) { return grid.widthInterval; },
          [](G& grid, float interval) { grid.widthInterval = interval; })
      .Property(
          "lengthInterval", [](const G& grid) { return grid.lengthInterval; },
          [](G& grid, float interval) { grid.lengthInterval = interval; })
      .Property(
          "needCreateObj", [](const G& grid) { return grid.needCreateObj; },
          [](G& grid, bool create) { grid.needCreateObj = create; })
      .Property(
          "root", [](const G& grid) { return grid.root.Get(); },
          [](G& grid, engine::Transform* root) { grid.root = root; })
      // Array copies; assigning an array replaces the list.
      .Property(
          "points", [&state](const G& grid) { return TableOf(state, grid.points); },
          [](G& grid, const lua::LuaTable& points) {
            // The new list is built in full before it is assigned, so if reading the table throws,
            // the old list is kept. Assigning moves no children in the scene.
            grid.points = RefsOf<engine::Transform>(points, "BattleMapGrid.points");
          })
      .Property(
          "vectors", [&state](const G& grid) { return Vector3sTable(state, grid.vectors); },
          [](G& grid, const lua::LuaTable& vectors) {
            // These positions last only until the next accepted RefreshPoint, which clears the
            // list in both layout modes.
            grid.vectors = Vector3sOf(vectors, 3, "vectors");
          })
      .Property(
          "offsetType", [](const G& grid) { return grid.offsetType; },
          [](G& grid, Offset type) { grid.offsetType = type; })
      .Property(
          "offsetValue", [](const G& grid) { return grid.offsetValue; },
          [](G& grid, float value) { grid.offsetValue = value; });
  // The names are listed by hand, so a new OffsetType enumerator stays unknown to scripts until it
  // is added here.
  lua::BindEnum<Offset>(state, "BattleMapGrid.OffsetType",
                        {{"None", Offset::None}, {"Odd", Offset::Odd}, {"Even", Offset::Even}});
}

}  // namespace orvessa
