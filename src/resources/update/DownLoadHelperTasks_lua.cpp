#include <memory>
#include <string>
#include <vector>

#include "platform/lua/Lua.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperBindings.h"
#include "resources/update/UpdateTaskClasses_lua.h"

namespace orvessa {

void BindDownLoadHelperTasks(lua::ClassBinder<>& binder) {
  using Helper = DownLoadHelper;
  using update_binding_detail::StaticForEachTask;
  using update_binding_detail::TaskOf;
  binder
      .StaticField("downLoadAction", [] { return Helper::downLoadAction; })
      // Assigning the field clamps as SetMaxDownloadTaskNum does.
      .StaticField(
          "maxDownloadTask", [] { return Helper::maxDownloadTask; },
          [](int32_t maximum) { Helper::SetMaxDownloadTaskNum(maximum); })
      .Static("SetMaxDownloadTaskNum", &Helper::SetMaxDownloadTaskNum)
      .Static("Start", [] { Helper::Start(); })
      .Static("Stop", [] { Helper::Stop(); })
      // Elements that are not tasks are refused one by one with a warning.
      .Static("AddTaskList",
              [](const lua::LuaTable& list) {
                std::vector<std::shared_ptr<TaskBase>> tasks;
                const int64_t count = list.Length();
                for (int64_t i = 1; i <= count; ++i) tasks.push_back(TaskOf(list.Get(i)));
                Helper::AddTaskList(tasks);
              })
      .Static("GenerateDownloadTask", &Helper::GenerateDownloadTask)
      .Static("GenerateMD5Task", &Helper::GenerateMD5Task);
  StaticForEachTask<>(binder, "AddTask",
                      [](std::shared_ptr<TaskBase> task) { Helper::AddTask(std::move(task)); });
  StaticForEachTask<lua::LuaFunction>(
      binder, "SetTaskUpdateFunc",
      [](const std::shared_ptr<TaskBase>& task, lua::LuaFunction func) {
        Helper::SetTaskUpdateFunc(task, std::move(func));
      });
  StaticForEachTask<lua::LuaFunction>(
      binder, "SetTaskFinishedFunc",
      [](const std::shared_ptr<TaskBase>& task, lua::LuaFunction func) {
        Helper::SetTaskFinishedFunc(task, std::move(func));
      });
  StaticForEachTask<lua::LuaFunction>(
      binder, "SetTaskCallBack", [](const std::shared_ptr<TaskBase>& task, lua::LuaFunction func) {
        Helper::SetTaskCallBack(task, std::move(func));
      });
}

}  // namespace orvessa
