#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "core/Internal.h"

#include "platform/engine/routine/Routine.h"
#include "platform/lua/Lua.h"
#include "resources/update/UnpackTask.h"

namespace orvessa {

// The archive unpacking queue of the update toolkit (DownLoadHelper.unpackAction). NewTask
// appends one task per archive path and starts a queue routine on the entry component, which
// unpacks the waiting archives strictly one after the other. Each NewTask starts its own queue
// routine over the same waiting queue, so archives of two calls unpack side by side. StopTask
// stops the running archives at the routines' next frame (no end call, archives kept) and
// drops the waiting ones.
//
// Held by a shared pointer: a queue routine holds its queue. Main thread only.
class UnpackAction : public std::enable_shared_from_this<UnpackAction> {
 public:
  // The queue runs; false after StopTask.
  ORVESSA_PROPERTY bool isWork() const { return isWork_; }
  // The archives not started yet, first to start first.
  ORVESSA_PROPERTY std::vector<std::shared_ptr<UnpackTask>> taskList() const {
    return {taskList_.begin(), taskList_.end()};
  }

  // Queues the archives (paths relative to the persistent data folder), numbered from 1 in
  // list order, with the end and progress functions, and starts a queue routine.
  void NewTask(const std::vector<std::string>& paths, const lua::LuaFunction& endAction,
               const lua::LuaFunction& updateAction);
  void StopTask() { isWork_ = false; }

 private:
  static engine::Routine RunQueue(std::shared_ptr<UnpackAction> action);

  bool isWork_ = false;
  std::deque<std::shared_ptr<UnpackTask>> taskList_;
};

// The archive paths of a script's list (an array of strings), or none after one error line
// naming `who` when the list is missing or holds anything else.
std::optional<std::vector<std::string>> UnpackPathList(const lua::LuaTable& list,
                                                       std::string_view who);

}  // namespace orvessa
