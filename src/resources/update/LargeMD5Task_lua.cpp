#include <memory>
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/UpdateTaskClasses_lua.h"

namespace orvessa {

// LargeMD5Task.New(fullPath, len) (scripts usually take one from
// DownLoadHelper.GenerateMD5Task): t:SetFinishedAction(f), t:Start().
void RegisterLargeMD5Task(lua::LuaState& state) {
  using Task = LargeMD5Task;
  lua::SharedClassBinder<Task> binder(state, "LargeMD5Task");
  update_binding_detail::BindTaskMembers(binder);
  binder
      .Static("New", [](const std::string& path,
                        int32_t len) { return std::make_shared<Task>(path, len); })
      .Property("progress", &Task::progress, &Task::Setprogress);
}

}  // namespace orvessa
