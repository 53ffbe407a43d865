/*
 * Makes the root marker known to Lua, so that scripts can construct one by name.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/editor/EditorFieldBinding.h"
#include "world/mapdata/editor/MapElemLodRoot.h"

namespace orvessa {

void RegisterMapElemLodRoot(lua::LuaState& state) {
  lua::ClassBinder<MapElemLodRoot> binder(state, "MapElemLodRoot");
  // The class has no fields of its own, so a constructor is the whole binding.
  binder.Static("New", lua::ComponentConstructor<MapElemLodRoot>());
}

}  // namespace orvessa
