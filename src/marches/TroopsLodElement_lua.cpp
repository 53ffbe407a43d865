#include "marches/MarchesSubsystem.h"
#include "marches/TroopsLodElement.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A LodBase: its OnSpawn and OnUnSpawn are found through the base.
void RegisterTroopsLodElement(lua::LuaState& state) {
  using E = TroopsLodElement;
  lua::ClassBinder<E>(state, "TroopsLodElement")
      .Static("New", lua::ComponentConstructor<E>())
      .Method("InitTarget", &E::InitTarget)
      .Method("UpdateLod", &E::UpdateLod)
      .Method("SetZoomCurveType", &E::SetZoomCurveType)
      .Method("SetZoomCurveTypeById", &E::SetZoomCurveTypeById);
}

}  // namespace orvessa
