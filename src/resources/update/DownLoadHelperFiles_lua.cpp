#include "platform/lua/Lua.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperBindings.h"

namespace orvessa {

void BindDownLoadHelperFiles(lua::ClassBinder<>& binder) {
  binder.Static("GetMD5", &DownLoadHelper::GetMD5);
}

}  // namespace orvessa
