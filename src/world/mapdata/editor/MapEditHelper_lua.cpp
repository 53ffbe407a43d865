/*
 * Gives scripts the MapEditHelper component: its constructor, its map extent, its three file
 * methods and its settings.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/editor/EditorFieldBinding.h"
#include "world/mapdata/editor/MapEditHelper.h"

namespace orvessa {

void RegisterMapEditHelper(lua::LuaState& state) {
  using Helper = MapEditHelper;
  lua::ClassBinder<Helper> binder(state, "MapEditHelper");
  // A component is created through ComponentConstructor, unlike the plain map data objects, whose
  // New makes a shared_ptr. MapBounds is bound with a getter alone, since it is computed and has
  // no field to write to.
  binder.Static("New", lua::ComponentConstructor<Helper>())
      .Property("MapBounds", &Helper::MapBounds)
      .Method("WriteMapElement", &Helper::WriteMapElement)
      .Method("WriteMapElementScript", &Helper::WriteMapElementScript)
      .Method("LoadTileElementJson", &Helper::LoadTileElementJson);
  // The script names equal those in StaticType; a renamed field has to be changed in both places
  // to keep them equal.
  BindField(binder, "_viewCenter", &Helper::_viewCenter);
  BindField(binder, "_tileTemplate", &Helper::_tileTemplate);
  BindField(binder, "_tileSize", &Helper::_tileSize);
  BindField(binder, "_centerX", &Helper::_centerX);
  BindField(binder, "_centerY", &Helper::_centerY);
  BindField(binder, "_depth", &Helper::_depth);
  BindField(binder, "_mapName", &Helper::_mapName);
  BindField(binder, "_tileDefineName", &Helper::_tileDefineName);
  BindField(binder, "_isTileEditor", &Helper::_isTileEditor);
}

}  // namespace orvessa
