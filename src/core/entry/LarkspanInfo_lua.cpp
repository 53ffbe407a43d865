#include <string>

#include "core/CoreSubsystem.h"
#include "core/entry/LarkspanInfo.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterLarkspanInfo(lua::LuaState& state) {
  lua::ClassBinder<>(state, "LarkspanInfo").StaticField("Version", [] {
    return std::string(LarkspanInfo::Version);
  });
}

}  // namespace orvessa
