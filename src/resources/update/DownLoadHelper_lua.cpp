#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperBindings.h"

namespace orvessa {

void RegisterDownLoadHelper(lua::LuaState& state) {
  lua::ClassBinder<> binder(state, "DownLoadHelper");
  BindDownLoadHelperVersions(binder);
  BindDownLoadHelperTasks(binder);
  BindDownLoadHelperRequests(binder);
  BindDownLoadHelperUnpack(binder);
  BindDownLoadHelperFiles(binder);
}

}  // namespace orvessa
