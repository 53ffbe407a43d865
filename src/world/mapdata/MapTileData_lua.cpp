#include <memory>

#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataFieldBinding.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/MapDataScriptClasses.h"

namespace orvessa {

// `MapTileData.New()`; `objDataList` reads as a new array of the objects themselves (a change
// to an object is seen by the engine side) and is assigned from such an array.
void RegisterMapTileData(lua::LuaState& state) {
  lua::SharedClassBinder<MapTileData> binder(state, "MapTileData");
  binder.Static("New", [] { return std::make_shared<MapTileData>(); });
  binder.Property(
      "objDataList", [](const MapTileData& data) { return data.objDataList; },
      [](MapTileData& data, const lua::LuaTable& list) {
        std::vector<std::shared_ptr<MapObjectData>> objects;
        const int64_t length = list.IsEmpty() ? 0 : list.Length();
        for (int64_t i = 1; i <= length; ++i) {
          std::shared_ptr<MapObjectData> object = lua::ToShared<MapObjectData>(list.Get(i));
          if (!object) {
            throw std::invalid_argument("MapTileData.objDataList: entry " + std::to_string(i) +
                                        " is not a MapObjectData");
          }
          objects.push_back(std::move(object));
        }
        data.objDataList = std::move(objects);
      });
}

}  // namespace orvessa
