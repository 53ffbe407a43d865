/*
 * Binds the replacement marker for Lua, with a constructor and its target object.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/editor/EditorFieldBinding.h"
#include "world/mapdata/editor/MapTileReplace.h"

namespace orvessa {

void RegisterMapTileReplace(lua::LuaState& state) {
  lua::ClassBinder<MapTileReplace> binder(state, "MapTileReplace");
  binder.Static("New", lua::ComponentConstructor<MapTileReplace>());
  // One reference and not a list, so each marker names a single target.
  BindField(binder, "replaceTarget", &MapTileReplace::replaceTarget);
}

}  // namespace orvessa
