#include <cstdint>

#include "platform/lua/Lua.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperBindings.h"

namespace orvessa {

void BindDownLoadHelperVersions(lua::ClassBinder<>& binder) {
  binder.StaticField(
      "IsReconnectCoroutine", [] { return DownLoadHelper::IsReconnectCoroutine; },
      [](int32_t value) { DownLoadHelper::IsReconnectCoroutine = value; });
}

}  // namespace orvessa
