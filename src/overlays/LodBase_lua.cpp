#include "overlays/LodBase.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterLodBase(lua::LuaState& state) {
  // A base only: its members are found on every zoom-driven component's proxy, and UpdateLod
  // reaches the member's own reaction.
  lua::ClassBinder<LodBase>(state, "LodBase")
      .Method("UpdateLod", &LodBase::UpdateLod)
      .Method("OnSpawn", &LodBase::OnSpawn)
      .Method("OnUnSpawn", &LodBase::OnUnSpawn);
}

}  // namespace orvessa
