#include "overlays/MapMarkMgr.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A component singleton whose one operation so far is on the class table.
void RegisterMapMarkMgr(lua::LuaState& state) {
  using M = MapMarkMgr;
  lua::ClassBinder<M>(state, "MapMarkMgr")
      .Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .Static("ShowTroopsPathEndPoint", &M::ShowTroopsPathEndPoint);
}

}  // namespace orvessa
