#include <cstdint>
#include <memory>

#include "marches/MapBiology.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MarchesSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"

namespace orvessa {

// Every member is on the class table. A creature crosses as a streamed object of its own class.
void RegisterMapBiologyMgr(lua::LuaState& state) {
  using M = MapBiologyMgr;
  lua::ClassBinder<M>(state, "MapBiologyMgr")
      .Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .Static(
          "GetMapBiologyById",
          [](int64_t id) -> std::shared_ptr<ProceduralElememt> { return M::GetMapBiologyById(id); })
      .Static("GetMapBiologyObjectPosition", &M::GetMapBiologyObjectPosition)
      .Static("GetSpeed", &M::GetSpeed)
      .Static("TurnToByBattleTarget", &M::TurnToByBattleTarget);
}

}  // namespace orvessa
