/*
 * Exposes the placement grid to Lua and puts it on the engine's type registry; the binding
 * function is handed to the shared binding list and runs when it is called with a Lua state.
 */
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/WorldSubsystem.h"
#include "world/grid/TapGridHelper.h"

namespace orvessa {

// `TapGridHelper.New(obj)` adds the component; on a grid, `grid:Init()`,
// `grid:ChangeSize(width, height)`, `grid:ChangeColor(clr)`, `grid:ChangeLineColor(clr)`, and
// the field `grid.isometricAngle` read and written as a value.
void RegisterTapGridHelper(lua::LuaState& state) {
  // Writing isometricAngle only stores the number. On a grid already built, ChangeSize with the
  // unchanged size is enough to make it visible, since that rebuilds even when nothing differs.
  lua::ClassBinder<TapGridHelper>(state, "TapGridHelper")
      .Static("New", lua::ComponentConstructor<TapGridHelper>())
      .Property(
          "isometricAngle", [](const TapGridHelper& grid) { return grid.isometricAngle; },
          [](TapGridHelper& grid, float angle) { grid.isometricAngle = angle; })
      .Method("Init", &TapGridHelper::Init)
      .Method("ChangeSize", &TapGridHelper::ChangeSize)
      .Method("ChangeColor",
              [](TapGridHelper& grid, const engine::Color& clr) { grid.ChangeColor(clr); })
      .Method("ChangeLineColor",
              [](TapGridHelper& grid, const engine::Color& clr) { grid.ChangeLineColor(clr); });
}

// Nothing is bound to Lua yet at this point: RegisterTapGridHelper is only listed.
void RegisterPlacementGrid() {
  engine::TypeRegistry::Add(TapGridHelper::StaticType());
  ScriptBindingList::Shared().Add(RegisterTapGridHelper);
}

}  // namespace orvessa
