/*
 * Exposes the element's zoom-level list and river flag to Lua scripts as a class they can
 * construct and whose fields they reach by name.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/editor/EditorFieldBinding.h"
#include "world/mapdata/editor/MapElemLodDedfine.h"

namespace orvessa {

void RegisterMapElemLodDedfine(lua::LuaState& state) {
  lua::ClassBinder<MapElemLodDedfine> binder(state, "MapElemLodDedfine");
  binder.Static("New", lua::ComponentConstructor<MapElemLodDedfine>());
  // The list of object references needs the map editor's list binder, while the plain bool goes
  // through BindField.
  map_editor::BindObjectList(binder, "lodDefines", &MapElemLodDedfine::lodDefines);
  BindField(binder, "riveDirection", &MapElemLodDedfine::riveDirection);
}

}  // namespace orvessa
