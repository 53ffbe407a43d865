#include <memory>
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/UpdateTaskClasses_lua.h"

namespace orvessa {

// DownloadTask.New(url, path, len) (scripts usually take one from
// DownLoadHelper.GenerateDownloadTask); t:Start(), t:Kill(), t.IsFinshed once a frame.
void RegisterDownloadTask(lua::LuaState& state) {
  using Task = DownloadTask;
  lua::SharedClassBinder<Task> binder(state, "DownloadTask");
  update_binding_detail::BindTaskMembers(binder);
  binder
      .Static("New", [](const std::string& url, const std::string& path,
                        int64_t len) { return std::make_shared<Task>(url, path, len); })
      .Property("IsFinshed", &Task::IsFinshed)
      .Property("url", &Task::url)
      .Property("webTimeout", &Task::webTimeout)
      .Method("Kill", &Task::Kill);
}

}  // namespace orvessa
