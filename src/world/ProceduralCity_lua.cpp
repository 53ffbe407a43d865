#include <memory>
#include <string>

#include "platform/lua/Lua.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralScriptClasses.h"
#include "world/WorldSubsystem.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

namespace city_binding {

// A scene object field of the city, read and assigned as a value.
template <engine::Ref<engine::SceneObject> ProceduralCity::*Field>
void BindObjectField(lua::SharedClassBinder<ProceduralCity>& binder, const char* name) {
  binder.Property(
      name, [](const ProceduralCity& city) { return (city.*Field).Get(); },
      [](ProceduralCity& city, engine::SceneObject* object) {
        city.*Field = engine::Ref<engine::SceneObject>(object);
      });
}

}  // namespace city_binding

// Cities on the map are made by the world's AddCity; scripts reach them through
// World.GetHotCity and World.GetCityByID. A city made with New belongs to no map. A city has
// the members of every scripted streamed object (ProceduralLua).
void RegisterProceduralCity(lua::LuaState& state) {
  using City = ProceduralCity;
  procedural_family::JoinProceduralFamily<City>();
  lua::SharedClassBinder<City> binder(state, "ProceduralCity");
  procedural_bindings::BindProceduralLuaMembers(binder);
  binder.Static("New", [] { return std::make_shared<City>(); }).StaticField("PathCityRoot", [] {
    return std::string(City::PathCityRoot);
  });
  city_binding::BindObjectField<&City::_cityCenter>(binder, "_cityCenter");
  city_binding::BindObjectField<&City::_cityContainer>(binder, "_cityContainer");
  city_binding::BindObjectField<&City::_buildContainer>(binder, "_buildContainer");
  binder.Method("ForceFinish", &City::ForceFinish)
      .Method("IsEnableBuiding", &City::IsEnableBuiding)
      .Method("OnFocusCityChanged", &City::OnFocusCityChanged)
      .Method("CheckFocusCityChanged", &City::CheckFocusCityChanged)
      .Method("ShowCtiyCenter", &City::ShowCtiyCenter)
      .Method("LoadCityCenter", &City::LoadCityCenter)
      .Method("DestroyCenterCity", &City::DestroyCenterCity)
      .Method("DestroyChildBuildings", &City::DestroyChildBuildings)
      // finishAction: a function called with the placed building, or nil.
      .Method("LoadCityBuilding",
              [](City& city, const engine::Vector3& pos, const std::string& prefabPath,
                 const lua::LuaFunction& finishAction) {
                if (finishAction.IsEmpty()) return city.LoadCityBuilding(pos, prefabPath, nullptr);
                return city.LoadCityBuilding(pos, prefabPath,
                                             [finishAction](engine::SceneObject* building) {
                                               finishAction.Call1(building);
                                             });
              })
      .Method("SetColliderSelectDist", &City::SetColliderSelectDist)
      .Method("Move", &City::Move)
      .Method("UpdatePos", &City::UpdatePos);
}

}  // namespace orvessa
