// The scout registry's script binding: creation and the update on the class table, the rest on
// TroopsMgr.Instance with ':'. GetScoutNum stays the engine side's.
#include "marches/ScoutItem_lua.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsMgrBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void BindTroopsMgrScouts(TroopsMgrBinder& binder) {
  using M = TroopsMgr;
  binder.Static("CreateScout", &M::CreateScout)
      .Method("AddScout", &M::AddScout)
      .Static("UpdateScoutData", &M::UpdateScoutData)
      .Method("GetScout", &M::GetScout)
      .Static("GetScoutObj", &M::GetScoutObj);
}

}  // namespace orvessa
