#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include "core/Internal.h"

#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "platform/lua/Lua.h"
#include "resources/update/Handler.h"
#include "resources/update/TaskBase.h"

namespace engine::http {
class Request;
}

namespace orvessa {

// The stall limit of update downloads that have no time limit: less than a byte a second for
// this long ends the attempt.
inline constexpr double kUpdateStallSeconds = 60.0;

// One file of a hot update, fetched by GET: into memory when `path` is empty, else into the
// file at the persistent data folder joined with `path` (refused targets finish with 2 and no
// request). A failed attempt (network error, HTTP error status, time-out) is tried once more at
// once. A file download goes to a temporary file beside the target, moved onto it only when
// the transfer succeeded with `len` bytes (any length when `len` is 0 or less), so a broken
// transfer never replaces a good file. An in-memory body is bounded by the deployment's answer
// cap (answer_limits): a longer one fails the attempt as it arrives, with a warning.
//
// The end is reported once: the handler's Handle(code, task) first, then the finished function
// (code, full path or "" for an in-memory download); code 1 for a transfer that succeeded, 2
// otherwise. The progress function gets (path, percent) at most every 0.3 s of real time and
// 100 at the end. Kill() ends a running download silently. Held by a shared pointer: the
// running routine holds its task. Main thread only.
class DownloadTask : public TaskBase, public std::enable_shared_from_this<DownloadTask> {
 public:
  // The time limit follows the target and the expected length: 3 s in memory, 10 s below
  // 1 MiB, 60 s below 10 MiB, none from 10 MiB on.
  DownloadTask(std::string url, std::string path, int64_t len);

  ORVESSA_PROPERTY const std::string& path() const override { return path_; }
  ORVESSA_PROPERTY int64_t len() const override { return len_; }
  int32_t finishedCode() const override { return finishedCode_; }
  void SetfinishedCode(int32_t code) override { finishedCode_ = code; }

  // An empty URL finishes at once with 2; otherwise the download routine starts on the entry
  // component. A task that runs or has finished is not started again (a warning).
  void Start() override;
  // The body of an in-memory download once it succeeded; null otherwise.
  TaskData GetData() const override { return downloadData_; }
  void SetUpdateAction(lua::LuaFunction action) override { updateAction_ = std::move(action); }
  void SetFinishedAction(lua::LuaFunction action) override { finishedAction_ = std::move(action); }

  // The result handler (null for none).
  void SetCallback(std::shared_ptr<Handler> handler) { handler_ = std::move(handler); }
  // While the download routine runs: aborts the request in flight and stops the routine. A
  // killed task reports nothing and is not finished.
  void Kill();
  // The task has reported its end.
  ORVESSA_PROPERTY bool IsFinshed() const { return isFinished_; }

  ORVESSA_PROPERTY const std::string& url() const { return url_; }
  // The request time limit in seconds; 0 for none.
  ORVESSA_PROPERTY int32_t webTimeout() const { return webTimeout_; }

 private:
  static engine::Routine Download(std::shared_ptr<DownloadTask> self, std::string target);
  std::shared_ptr<engine::http::Request> NewRequest(const std::string& target) const;
  void ReportProgress(int32_t percent) const;
  void Finish(int32_t code);

  std::string url_;
  std::shared_ptr<Handler> handler_;
  lua::LuaFunction updateAction_;
  lua::LuaFunction finishedAction_;
  std::string path_;
  int64_t len_ = 0;
  int32_t finishedCode_ = 0;
  bool isFinished_ = false;
  bool running_ = false;
  engine::RoutineHandle routine_;
  TaskData downloadData_;
  int32_t webTimeout_ = 0;
  int32_t retryCount_ = 2;
  std::shared_ptr<engine::http::Request> request_;
};

}  // namespace orvessa
