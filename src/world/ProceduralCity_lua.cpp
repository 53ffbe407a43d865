#include <memory>
#include <string>

#include "platform/lua/Lua.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralScriptClasses.h"
#include "world/WorldSubsystem.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

// Cities on the map are made by the world's AddCity; scripts reach them through
// World.GetHotCity and World.GetCityByID. A city made with New belongs to no map. A city has
// the members of every scripted streamed object (ProceduralLua).
void RegisterProceduralCity(lua::LuaState& state) {
  procedural_family::JoinProceduralFamily<ProceduralCity>();
  lua::SharedClassBinder<ProceduralCity> binder(state, "ProceduralCity");
  procedural_bindings::BindProceduralLuaMembers(binder);
  binder.Static("New", [] { return std::make_shared<ProceduralCity>(); })
      .StaticField("PathCityRoot", [] { return std::string(ProceduralCity::PathCityRoot); })
      .Method("OnFocusCityChanged", &ProceduralCity::OnFocusCityChanged)
      .Property(
          "_cityCenter", [](const ProceduralCity& city) { return city._cityCenter.Get(); },
          [](ProceduralCity& city, engine::SceneObject* center) {
            city._cityCenter = engine::Ref<engine::SceneObject>(center);
          });
}

}  // namespace orvessa
