#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/lua/Lua.h"
#include "resources/update/DownLoadAction.h"
#include "resources/update/DownloadTask.h"
#include "resources/update/HandlerQueryContent_lua.h"
#include "resources/update/HandlerUpdate.h"
#include "resources/update/LargeMD5Task.h"
#include "resources/update/LargeTask.h"
#include "resources/update/PostTask_lua.h"

// The update toolkit's tasks, handler and queue cross to the scripts as shared objects.
template <>
struct lua::SharedClass<orvessa::DownloadTask> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::LargeTask> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::LargeMD5Task> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::HandlerUpdate> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::DownLoadAction> : std::true_type {};

namespace orvessa::update_binding_detail {

// Shared classes have no bases in Lua: a function taking "a task" is bound once per task kind.
// `TakingKind<Kind, Args...>(body)` is the overload for one kind of `body(task, args...)`.
template <class Kind, class... Args, class Body>
auto TakingKind(Body body) {
  return [body](const std::shared_ptr<Kind>& task, Args... args) {
    return body(std::shared_ptr<TaskBase>(task), std::move(args)...);
  };
}

// Binds `body(std::shared_ptr<TaskBase>, args...)` under `name` for every task kind (a nil
// task reaches `body` as null).
template <class... Args, class Binder, class Body>
void StaticForEachTask(Binder& binder, const std::string& name, Body body) {
  binder.Static(name, TakingKind<DownloadTask, Args...>(body), TakingKind<LargeTask, Args...>(body),
                TakingKind<LargeMD5Task, Args...>(body), TakingKind<PostTask, Args...>(body));
}

// The members every file task shares: its path, length and code, the task operations and a
// result handler of either kind.
template <class Task>
void BindTaskMembers(lua::SharedClassBinder<Task>& binder) {
  binder.Property("path", &Task::path)
      .Property("len", &Task::len)
      .Property("finishedCode", &Task::finishedCode, &Task::SetfinishedCode)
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

// The task a value read from Lua holds, of any kind; null for anything else.
inline std::shared_ptr<TaskBase> TaskOf(const lua::Value& value) {
  if (auto task = lua::ToShared<DownloadTask>(value)) return task;
  if (auto task = lua::ToShared<LargeTask>(value)) return task;
  if (auto task = lua::ToShared<LargeMD5Task>(value)) return task;
  if (auto task = lua::ToShared<PostTask>(value)) return task;
  return nullptr;
}

}  // namespace orvessa::update_binding_detail
