/*
 * Lets scripts create a MapObjectData and reach its fields, with New handing over a shared_ptr so
 * that a script and a MapTileData list can hold the same object.
 */
#include <memory>

#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataFieldBinding.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/MapDataScriptClasses.h"

namespace orvessa {

// `MapObjectData.New()`; its fields read and write as values (`data._prefabId`).
void RegisterMapObjectData(lua::LuaState& state) {
  lua::SharedClassBinder<MapObjectData> binder(state, "MapObjectData");
  // A new object keeps the class defaults: scale (1, 1, 1), _lod -1 and _mode 0, which
  // MapTileReference::GetPrefabPath resolves to the trees folder.
  binder.Static("New", [] { return std::make_shared<MapObjectData>(); });
  map_data::BindSharedField(binder, "_prefabId", &MapObjectData::_prefabId);
  map_data::BindSharedField(binder, "_pos", &MapObjectData::_pos);
  map_data::BindSharedField(binder, "_yaw", &MapObjectData::_yaw);
  map_data::BindSharedField(binder, "_scale", &MapObjectData::_scale);
  map_data::BindSharedField(binder, "_reverseRiver", &MapObjectData::_reverseRiver);
  map_data::BindSharedField(binder, "_lod", &MapObjectData::_lod);
  map_data::BindSharedField(binder, "_mode", &MapObjectData::_mode);
}

}  // namespace orvessa
