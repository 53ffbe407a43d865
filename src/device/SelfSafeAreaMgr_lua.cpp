/*
 * Shares the refresh flag with scripts: one that calls TakeRefreshRequest clears it, so a later
 * taker finds no request waiting.
 */
#include "device/DeviceSubsystem.h"
#include "device/SelfSafeAreaMgr.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSelfSafeAreaMgr(lua::LuaState& state) {
  lua::ClassBinder<>(state, "SelfSafeAreaMgr")
      .Static("RefreshAtEndOfFrame", &SelfSafeAreaMgr::RefreshAtEndOfFrame)
      .Static("IsRefreshRequested", &SelfSafeAreaMgr::IsRefreshRequested)
      .Static("TakeRefreshRequest", &SelfSafeAreaMgr::TakeRefreshRequest);
}

}  // namespace orvessa
