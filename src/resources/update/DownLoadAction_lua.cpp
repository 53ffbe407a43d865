/*
 * Binds the download queue as a script class whose objects are held by shared pointers.
 */
#include <memory>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/UpdateTaskClasses_lua.h"

namespace orvessa {

// The toolkit's own queue is DownLoadHelper.downLoadAction; DownLoadAction.New() makes another.
void RegisterDownLoadAction(lua::LuaState& state) {
  using Action = DownLoadAction;
  // Takes the base pointer, so the three overloads below, one per task kind, convert their
  // argument and end in the same AddTask.
  auto add = [](const std::shared_ptr<Action>& action, const std::shared_ptr<TaskBase>& task) {
    action->AddTask(task);
  };
  // New uses make_shared because Start needs an owning shared pointer; without one it logs an
  // error and runs no routine.
  lua::SharedClassBinder<Action>(state, "DownLoadAction")
      .Static("New", [] { return std::make_shared<Action>(); })
      .Method("Start", &Action::Start)
      .Method("Stop", &Action::Stop)
      .Method(
          "AddTask",
          [add](const std::shared_ptr<Action>& self, const std::shared_ptr<DownloadTask>& task) {
            add(self, task);
          },
          [add](const std::shared_ptr<Action>& self, const std::shared_ptr<LargeTask>& task) {
            add(self, task);
          },
          [add](const std::shared_ptr<Action>& self, const std::shared_ptr<LargeMD5Task>& task) {
            add(self, task);
          });
}

}  // namespace orvessa
