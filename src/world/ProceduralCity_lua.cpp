#include <memory>
#include <string>

#include "platform/lua/Lua.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralScriptClasses.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

// Cities on the map are made by the world's AddCity; scripts reach them through
// World.GetHotCity and World.GetCityByID. A city made with New belongs to no map.
void RegisterProceduralCity(lua::LuaState& state) {
  lua::SharedClassBinder<ProceduralCity>(state, "ProceduralCity")
      .Static("New", [] { return std::make_shared<ProceduralCity>(); })
      .StaticField("PathCityRoot", [] { return std::string(ProceduralCity::PathCityRoot); })
      .Property(
          "_cityCenter", [](const ProceduralCity& city) { return city._cityCenter.Get(); },
          [](ProceduralCity& city, engine::SceneObject* center) {
            city._cityCenter = engine::Ref<engine::SceneObject>(center);
          })
      .Method("GetMainObject", &ProceduralCity::GetMainObject)
      .Property("IsLoaded", &ProceduralCity::IsLoaded);
}

}  // namespace orvessa
