/*
 * Adds the region query to the scripts' Helper table as a static function, so no object is needed.
 */
#include "device/DeviceSubsystem.h"
#include "device/sdk/HelperRegion.h"
#include "platform/lua/ClassBinder.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterHelperRegion(lua::LuaState& state) {
  lua::ClassBinder<>(state, "Helper", lua::Registrant{"device"})
      .Static("GetRegionalCode", &HelperRegion::GetRegionalCode);
}

}  // namespace orvessa
