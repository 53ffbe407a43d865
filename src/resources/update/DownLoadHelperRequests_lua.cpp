#include "platform/lua/Lua.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperBindings.h"

namespace orvessa {

void BindDownLoadHelperRequests(lua::ClassBinder<>& binder) {
  (void)binder;
}

}  // namespace orvessa
