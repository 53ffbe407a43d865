#include <cstdint>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/DownLoadHelper.h"

namespace orvessa {

void RegisterDownLoadHelper(lua::LuaState& state) {
  lua::ClassBinder<>(state, "DownLoadHelper")
      .StaticField(
          "IsReconnectCoroutine", [] { return DownLoadHelper::IsReconnectCoroutine; },
          [](int32_t value) { DownLoadHelper::IsReconnectCoroutine = value; })
      .Static("GetMD5", &DownLoadHelper::GetMD5);
}

}  // namespace orvessa
