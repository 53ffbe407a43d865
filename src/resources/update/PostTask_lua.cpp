#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/UpdateTaskClasses_lua.h"

namespace orvessa {

// PostTask.New(url, payload, len): payload a string of bytes or nil (the bare address is sent).
void RegisterPostTask(lua::LuaState& state) {
  lua::SharedClassBinder<PostTask>(state, "PostTask")
      .Static("New",
              [](const std::string& url, std::optional<Bytes> postData, int32_t len) {
                return std::make_shared<PostTask>(url, std::move(postData), len);
              })
      // Never set: nil for the scripts.
      .Property("path", [](const PostTask&) { return std::optional<std::string>(); })
      .Property("len", &PostTask::len)
      .Property("finishedCode", &PostTask::finishedCode, &PostTask::SetfinishedCode)
      .Method("Start", &PostTask::Start)
      .Method("GetData", [](const PostTask& task) { return task.GetData(); })
      .Method("SetUpdateAction", &PostTask::SetUpdateAction)
      .Method("SetFinishedAction", &PostTask::SetFinishedAction)
      // One form per handler kind the scripts can make.
      .Method(
          "SetCallback",
          [](PostTask& task, std::shared_ptr<HandlerQueryContent> handler) {
            task.SetCallback(std::move(handler));
          },
          [](PostTask& task, std::shared_ptr<HandlerUpdate> handler) {
            task.SetCallback(std::move(handler));
          });
}

}  // namespace orvessa
