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
  lua::SharedClassBinder<Task>(state, "LargeMD5Task")
      .Static("New", [](const std::string& path,
                        int32_t len) { return std::make_shared<Task>(path, len); })
      .Property("path", &Task::path)
      .Property("len", &Task::len)
      .Property("finishedCode", &Task::finishedCode, &Task::SetfinishedCode)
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
