/*
 * Opens the template maker's chosen objects and output folder to Lua scripts.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/editor/EditorFieldBinding.h"
#include "world/mapdata/editor/MapElemPrefabMaker.h"

namespace orvessa {

void RegisterMapElemPrefabMaker(lua::LuaState& state) {
  lua::ClassBinder<MapElemPrefabMaker> binder(state, "MapElemPrefabMaker");
  binder.Static("New", lua::ComponentConstructor<MapElemPrefabMaker>());
  map_editor::BindObjectList(binder, "chooice", &MapElemPrefabMaker::chooice);
  // The folder is a reference to a general engine Object, not a SceneObject as in the list, and
  // being single it takes BindField.
  BindField(binder, "outputFolder", &MapElemPrefabMaker::outputFolder);
}

}  // namespace orvessa
