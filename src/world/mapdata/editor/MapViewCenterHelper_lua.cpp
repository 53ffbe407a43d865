/*
 * Lets Lua scripts name and construct the view centre marker.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/editor/EditorFieldBinding.h"
#include "world/mapdata/editor/MapViewCenterHelper.h"

namespace orvessa {

void RegisterMapViewCenterHelper(lua::LuaState& state) {
  lua::ClassBinder<MapViewCenterHelper> binder(state, "MapViewCenterHelper");
  // Nothing else is bound here, as the class declares no data or methods of its own.
  binder.Static("New", lua::ComponentConstructor<MapViewCenterHelper>());
}

}  // namespace orvessa
