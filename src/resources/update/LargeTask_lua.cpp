#include <memory>
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/UpdateTaskClasses_lua.h"

namespace orvessa {

// LargeTask.New(url, path, len): t:SetUpdateAction(f), t:SetFinishedAction(f), t:Start().
void RegisterLargeTask(lua::LuaState& state) {
  using Task = LargeTask;
  lua::SharedClassBinder<Task> binder(state, "LargeTask");
  update_binding_detail::BindTaskMembers(binder);
  binder
      .Static("New", [](const std::string& url, const std::string& path,
                        int32_t len) { return std::make_shared<Task>(url, path, len); })
      .Property("errorInfo", &Task::errorInfo)
      .Property("progress", &Task::progress, &Task::Setprogress);
}

}  // namespace orvessa
