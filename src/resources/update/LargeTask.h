#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include "core/Internal.h"

#include "platform/engine/routine/Routine.h"
#include "platform/lua/Lua.h"
#include "resources/update/Handler.h"
#include "resources/update/TaskBase.h"

namespace engine::http {
class Request;
}

namespace orvessa {

// One large file of a hot update: streamed by GET into the file at the persistent data folder
// joined with `path` (never through memory), then hashed one 1 MiB block per frame. The body
// goes to a temporary file beside the target, moved onto it only when the transfer succeeded
// (with `len` bytes when `len` is above 0). No time limit and no second attempt; a transfer
// that stalls for a minute fails.
//
// Progress, in ten-thousandths, goes to the progress function (path, value) at most every
// 0.3 s of real time: 0..9000 while downloading, 9000..10000 while hashing, 10000 at the end.
// The end is reported once, finished function (code, MD5 text) first, then the handler: 1 and
// the MD5 after a good download; 2 and "" when the download failed or the target was refused;
// 3 and "" when the downloaded file could not be hashed. An empty URL does nothing. Held by a
// shared pointer: its routines hold their task. Main thread only.
class LargeTask : public TaskBase, public std::enable_shared_from_this<LargeTask> {
 public:
  LargeTask(std::string url, std::string path, int32_t len);

  ORVESSA_PROPERTY const std::string& path() const override { return path_; }
  ORVESSA_PROPERTY int64_t len() const override { return len_; }
  int32_t finishedCode() const override { return finishedCode_; }
  void SetfinishedCode(int32_t code) override { finishedCode_ = code; }

  void Start() override;
  // Null: the body is never kept in memory.
  TaskData GetData() const override { return nullptr; }
  void SetUpdateAction(lua::LuaFunction action) override { updateAction_ = std::move(action); }
  void SetFinishedAction(lua::LuaFunction action) override { finishedAction_ = std::move(action); }

  // The result handler (null for none).
  void SetCallback(std::shared_ptr<Handler> handler) { handler_ = std::move(handler); }

  // The error text of the failed request; empty from Start on until a request fails.
  ORVESSA_PROPERTY const std::string& errorInfo() const { return errorInfo_; }
  // The last progress, 0..1. Setting it also reports it.
  float progress() const { return currentProgress_; }
  void Setprogress(float value);

  // Whether the task has ended (for the download queue): it has reported its end, or a start
  // without a URL did nothing.
  friend bool HasEnded(const LargeTask& task) { return task.ended_; }

 private:
  static engine::Routine Download(std::shared_ptr<LargeTask> self, std::string target);
  static engine::Routine Checksum(std::shared_ptr<LargeTask> self, std::string target);
  void Report(int32_t code, const std::string& md5);

  std::string url_;
  std::shared_ptr<Handler> handler_;
  lua::LuaFunction updateAction_;
  lua::LuaFunction finishedAction_;
  float currentProgress_ = 0.0f;
  int32_t finishedCode_ = 0;
  std::string path_;
  std::string errorInfo_;
  int64_t len_ = 0;
  std::string textMD5_;
  float progressMD5_ = 0.0f;
  bool isMD5Done_ = true;
  bool hashFailed_ = false;
  bool reported_ = false;
  bool ended_ = false;
};

}  // namespace orvessa
