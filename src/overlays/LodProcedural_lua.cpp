#include "overlays/LodProcedural.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterLodProcedural(lua::LuaState& state) {
  lua::ClassBinder<LodProcedural>(state, "LodProcedural")
      .Static("New", lua::ComponentConstructor<LodProcedural>())
      .Method("UpdateLod", &LodProcedural::UpdateLod);
}

}  // namespace orvessa
