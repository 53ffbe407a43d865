#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/UpdateTaskClasses_lua.h"

namespace orvessa {

// HandlerUpdate.New(f): f(code, md5) once a task it is given to has finished.
void RegisterHandlerUpdate(lua::LuaState& state) {
  using update_binding_detail::TakingKind;
  auto handle = [](const std::shared_ptr<TaskBase>& task,
                   const std::shared_ptr<HandlerUpdate>& handler, int32_t code) {
    if (!task) {
      engine::Debug::LogWarning("HandlerUpdate.Handle: no task given");
      return false;
    }
    return handler->Handle(code, *task);
  };
  lua::SharedClassBinder<HandlerUpdate>(state, "HandlerUpdate")
      .Static("New",
              [](lua::LuaFunction callback) {
                return std::make_shared<HandlerUpdate>(std::move(callback));
              })
      .Method(
          "Handle",
          [handle](const std::shared_ptr<HandlerUpdate>& self, int32_t code,
                   const std::shared_ptr<DownloadTask>& task) { return handle(task, self, code); },
          [handle](const std::shared_ptr<HandlerUpdate>& self, int32_t code,
                   const std::shared_ptr<LargeTask>& task) { return handle(task, self, code); },
          [handle](const std::shared_ptr<HandlerUpdate>& self, int32_t code,
                   const std::shared_ptr<LargeMD5Task>& task) { return handle(task, self, code); },
          [handle](const std::shared_ptr<HandlerUpdate>& self, int32_t code,
                   const std::shared_ptr<PostTask>& task) { return handle(task, self, code); })
      .Method("HandleDirect", &HandlerUpdate::HandleDirect);
}

}  // namespace orvessa
