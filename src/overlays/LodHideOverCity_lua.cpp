/*
 * Exposes the over-city switch to Lua scripts: a constructor, two callable steps, the state
 * component and the distance. OverCityDistance is bound as a static field, so a script that writes
 * it changes the one value shared by all instances.
 */
#include "overlays/LodHideOverCity.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterLodHideOverCity(lua::LuaState& state) {
  using Lod = LodHideOverCity;
  lua::ClassBinder<Lod>(state, "LodHideOverCity")
      .Static("New", lua::ComponentConstructor<Lod>())
      .StaticField(
          "OverCityDistance", [] { return Lod::OverCityDistance; },
          [](float distance) { Lod::OverCityDistance = distance; })
      .Method("UpdateLod", &Lod::UpdateLod)
      .Method("OnSpawn", &Lod::OnSpawn)
      .Property(
          "_targetStateComp", [](const Lod& lod) { return lod._targetStateComp.Get(); },
          [](Lod& lod, StateChangeBaseComp* target) { lod._targetStateComp = target; });
}

}  // namespace orvessa
