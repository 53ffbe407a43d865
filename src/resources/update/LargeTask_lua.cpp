#include <memory>
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/UpdateTaskClasses_lua.h"

namespace orvessa {

// LargeTask.New(url, path, len): t:SetUpdateAction(f), t:SetFinishedAction(f), t:Start().
void RegisterLargeTask(lua::LuaState& state) {
  using Task = LargeTask;
  lua::SharedClassBinder<Task>(state, "LargeTask")
      .Static("New", [](const std::string& url, const std::string& path,
                        int32_t len) { return std::make_shared<Task>(url, path, len); })
      .Property("path", &Task::path)
      .Property("len", &Task::len)
      .Property("finishedCode", &Task::finishedCode, &Task::SetfinishedCode)
      .Property("errorInfo", &Task::errorInfo)
      .Property("progress", &Task::progress, &Task::Setprogress)
      .Method("Start", &Task::Start)
      .Method("GetData", &Task::GetData)
      .Method("SetUpdateAction", &Task::SetUpdateAction)
      .Method("SetFinishedAction", &Task::SetFinishedAction)
      .Method(
          "SetCallback",
          [](Task& task, const std::shared_ptr<HandlerUpdate>& handler) {
            task.SetCallback(handler);
          },
          [](Task& task, const std::shared_ptr<HandlerQueryContent>& handler) {
            task.SetCallback(handler);
          });
}

}  // namespace orvessa
