#include "device/DeviceSubsystem.h"
#include "device/window/SelfSafeAreaMgr.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSelfSafeAreaMgr(lua::LuaState& state) {
  lua::ClassBinder<SelfSafeAreaMgr>(state, "SelfSafeAreaMgr")
      .Static("New", lua::ComponentConstructor<SelfSafeAreaMgr>())
      .StaticField("Instance", [] { return SelfSafeAreaMgr::Instance(); })
      .Static("Refresh", &SelfSafeAreaMgr::Refresh)
      // IsRefreshRequested and TakeRefreshRequest are the tests' view of the request: not bound.
      .StaticField(
          "SafeAreaOffset", [] { return SelfSafeAreaMgr::SafeAreaOffset; },
          [](int32_t offset) { SelfSafeAreaMgr::SafeAreaOffset = offset; });
}

}  // namespace orvessa
