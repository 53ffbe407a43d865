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
  lua::SharedClassBinder<Task>(state, "DownloadTask")
      .Static("New", [](const std::string& url, const std::string& path,
                        int64_t len) { return std::make_shared<Task>(url, path, len); })
      .Property("path", &Task::path)
      .Property("len", &Task::len)
      .Property("finishedCode", &Task::finishedCode, &Task::SetfinishedCode)
      .Property("IsFinshed", &Task::IsFinshed)
      .Property("url", &Task::url)
      .Property("webTimeout", &Task::webTimeout)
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
          })
      .Method("Kill", &Task::Kill);
}

}  // namespace orvessa
