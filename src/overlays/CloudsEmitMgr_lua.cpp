#include "overlays/CloudsEmitMgr.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCloudsEmitMgr(lua::LuaState& state) {
  lua::ClassBinder<CloudsEmitMgr>(state, "CloudsEmitMgr")
      .Static("New", lua::ComponentConstructor<CloudsEmitMgr>())
      .Method("ShowAll", &CloudsEmitMgr::ShowAll);
}

}  // namespace orvessa
