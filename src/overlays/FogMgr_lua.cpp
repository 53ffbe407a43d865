#include "overlays/FogMgr.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterFogMgr(lua::LuaState& state) {
  lua::ClassBinder<FogMgr>(state, "FogMgr")
      .Static("New", lua::ComponentConstructor<FogMgr>())
      .StaticField("Instance", [] { return FogMgr::Instance(); })
      .Method("ClickFog2", &FogMgr::ClickFog2)
      .Method("EnableQuickRefreshMode", &FogMgr::EnableQuickRefreshMode);
}

}  // namespace orvessa
