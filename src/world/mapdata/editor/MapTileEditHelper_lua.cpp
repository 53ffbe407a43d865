/*
 * Gives Lua scripts the tile editing component with its tile id and folder as named fields.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/editor/EditorFieldBinding.h"
#include "world/mapdata/editor/MapTileEditHelper.h"

namespace orvessa {

void RegisterMapTileEditHelper(lua::LuaState& state) {
  lua::ClassBinder<MapTileEditHelper> binder(state, "MapTileEditHelper");
  binder.Static("New", lua::ComponentConstructor<MapTileEditHelper>());
  // The tile id is bound as text, since the member is a std::string and not a number.
  BindField(binder, "_tileID", &MapTileEditHelper::_tileID);
  BindField(binder, "_folder", &MapTileEditHelper::_folder);
}

}  // namespace orvessa
