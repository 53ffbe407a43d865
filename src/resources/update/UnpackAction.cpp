#include "resources/update/UnpackAction.h"

#include <cstdint>
#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "resources/update/EntryRoutines.h"

namespace orvessa {

void UnpackAction::NewTask(const std::vector<std::string>& paths, const lua::LuaFunction& endAction,
                           const lua::LuaFunction& updateAction) {
  isWork_ = true;
  int32_t index = 0;
  for (const std::string& path : paths) {
    taskList_.push_back(std::make_shared<UnpackTask>(++index, path, endAction, updateAction));
  }
  std::shared_ptr<UnpackAction> self = weak_from_this().lock();
  if (!self) {
    engine::Debug::LogError("UnpackAction.NewTask: the queue is not held by a shared pointer");
    return;
  }
  StartOnEntry("UnpackAction.NewTask", RunQueue(std::move(self)));
}

engine::Routine UnpackAction::RunQueue(std::shared_ptr<UnpackAction> action) {
  engine::Debug::Log(Format("Unpack Task count={0}\n", action->taskList_.size()));
  while (action->isWork_ && !action->taskList_.empty()) {
    const std::shared_ptr<UnpackTask> task = std::move(action->taskList_.front());
    action->taskList_.pop_front();
    if (!task) break;
    task->Start();
    while (action->isWork_ && !task->IsCompleted()) {
      auto wait = engine::Yield::NextFrame();
      co_yield std::move(wait);
    }
    task->Stop();
  }
  auto wait = engine::Yield::NextFrame();
  co_yield std::move(wait);
  action->taskList_.clear();
}

std::optional<std::vector<std::string>> UnpackPathList(const lua::LuaTable& list,
                                                       std::string_view who) {
  if (list.IsEmpty()) {
    engine::Debug::LogError(std::string(who) + ": no list of archive paths; nothing is unpacked");
    return std::nullopt;
  }
  std::vector<std::string> paths;
  const int64_t count = list.Length();
  for (int64_t position = 1; position <= count; ++position) {
    const lua::Value path = list.Get(position);
    if (path.GetKind() != lua::Value::Kind::String) {
      engine::Debug::LogError(
          Format("{0}: the archive list holds a {1} at position {2}, not a "
                 "path; nothing is unpacked",
                 who, path.TypeName(), position));
      return std::nullopt;
    }
    paths.push_back(path.AsString());
  }
  return paths;
}

}  // namespace orvessa
