/*
 * Exposes the border test data to Lua. The colour is bound directly, the three object references
 * are unwrapped to plain pointers and back, and the grid points are converted between a vector and
 * a Lua array.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "device/DeviceSubsystem.h"
#include "device/devtest/TestBorderDrawer.h"
#include "overlays/LodBorderLine.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// The grid points read as an array of Vector2Int tables (a copy) and take an array of {x = ,
// y = } or {x, y} tables, whose fractions are cut.
void RegisterTestBorderDrawer(lua::LuaState& state) {
  using T = TestBorderDrawer;
  lua::ClassBinder<T> binder(state, "TestBorderDrawer");
  BindField(binder, "meshColor", &T::meshColor);
  binder.Static("New", lua::ComponentConstructor<T>())
      .Property(
          "borderRoot", [](const T& drawer) { return drawer.borderRoot.Get(); },
          [](T& drawer, engine::SceneObject* root) { drawer.borderRoot = root; })
      .Property(
          "gridTemplate", [](const T& drawer) { return drawer.gridTemplate.Get(); },
          [](T& drawer, engine::SceneObject* grid) { drawer.gridTemplate = grid; })
      .Property(
          "borderDrawer", [](const T& drawer) { return drawer.borderDrawer.Get(); },
          [](T& drawer, LodBorderLine* line) { drawer.borderDrawer = line; })
      .Property(
          "testPoints",
          [&state](const T& drawer) {
            // The getter keeps the Lua state by reference, so the state must outlive this binding.
            // Each read builds a new table; a script that edits it must assign it back to change
            // the points.
            lua::LuaTable table = lua::LuaTable::New(state);
            // Lua arrays count from 1.
            int64_t index = 1;
            for (const engine::Vector2Int& point : drawer.testPoints) {
              table.Set(index++, script_tables::Vector2IntValue(state, point));
            }
            return table;
          },
          [](T& drawer, const lua::LuaTable& points) {
            // Points are gathered aside and moved in at the end, so the old list stays whole until
            // all have been converted.
            std::vector<engine::Vector2Int> read;
            for (const engine::Vector2& point :
                 Vector2sOf(points, 1, "TestBorderDrawer.testPoints")) {
              // Cuts toward zero: 2.9 becomes 2 and -2.9 becomes -2, where rounding down would
              // give -3.
              read.emplace_back(static_cast<int32_t>(std::trunc(point.x)),
                                static_cast<int32_t>(std::trunc(point.y)));
            }
            drawer.testPoints = std::move(read);
          });
}

}  // namespace orvessa
