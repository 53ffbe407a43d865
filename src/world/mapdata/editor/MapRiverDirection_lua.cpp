/*
 * Publishes the river check to Lua, giving scripts a constructor and named access to both object
 * lists.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/editor/EditorFieldBinding.h"
#include "world/mapdata/editor/MapRiverDirection.h"

namespace orvessa {

void RegisterMapRiverDirection(lua::LuaState& state) {
  lua::ClassBinder<MapRiverDirection> binder(state, "MapRiverDirection");
  binder.Static("New", lua::ComponentConstructor<MapRiverDirection>());
  // Both members are vectors of object references, so neither goes through the BindField used for
  // single values.
  map_editor::BindObjectList(binder, "findResult", &MapRiverDirection::findResult);
  map_editor::BindObjectList(binder, "reversedFlow", &MapRiverDirection::reversedFlow);
}

}  // namespace orvessa
