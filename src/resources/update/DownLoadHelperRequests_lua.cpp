/*
 * Registers the signing and short GET functions with the script binder; their work is done in
 * DownLoadHelper.
 */
#include "platform/lua/Lua.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperBindings.h"

namespace orvessa {

void BindDownLoadHelperRequests(lua::ClassBinder<>& binder) {
  binder.Static("GetSignMD5", &DownLoadHelper::GetSignMD5)
      .Static("GetStringFromUrl", &DownLoadHelper::GetStringFromUrl);
}

}  // namespace orvessa
