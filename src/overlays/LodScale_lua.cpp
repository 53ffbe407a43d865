#include "overlays/LodScale.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterLodScale(lua::LuaState& state) {
  lua::ClassBinder<LodScale>(state, "LodScale")
      .Static("New", lua::ComponentConstructor<LodScale>())
      .Method("UpdateLod", &LodScale::UpdateLod)
      .Method("ResetCurveType", &LodScale::ResetCurveType);
}

}  // namespace orvessa
