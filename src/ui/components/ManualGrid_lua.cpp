/*
 * Gives Lua scripts a ManualGrid class with a New constructor and access to its two vectors, under
 * the same names as the scene fields.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/ManualGrid.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterManualGrid(lua::LuaState& state) {
  lua::ClassBinder<ManualGrid> binder(state, "ManualGrid");
  binder.Static("New", lua::ComponentConstructor<ManualGrid>());
  BindField(binder, "_gridSize", &ManualGrid::_gridSize);
  BindField(binder, "_cellSize", &ManualGrid::_cellSize);
}

}  // namespace orvessa
