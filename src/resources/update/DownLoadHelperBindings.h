#pragma once

#include "platform/lua/Lua.h"

namespace orvessa {

// The script table "DownLoadHelper" is bound family by family, each beside its sources.
void BindDownLoadHelperVersions(lua::ClassBinder<>& binder);
void BindDownLoadHelperTasks(lua::ClassBinder<>& binder);
void BindDownLoadHelperRequests(lua::ClassBinder<>& binder);
void BindDownLoadHelperUnpack(lua::ClassBinder<>& binder);
void BindDownLoadHelperFiles(lua::ClassBinder<>& binder);

}  // namespace orvessa
