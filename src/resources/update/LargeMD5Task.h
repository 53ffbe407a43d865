#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include "core/Internal.h"

#include "platform/engine/routine/Routine.h"
#include "platform/lua/Lua.h"
#include "resources/update/Handler.h"
#include "resources/update/TaskBase.h"

namespace orvessa {

// The MD5 of an existing file (a full path inside the persistent data folder or one of the
// application's readable folders, persistent_files::Access::Read), hashed in time
// slices: about 0.3 s of real time a frame, in 1 MiB blocks, the file read once. Progress in
// percent goes to the progress function (path, value): 0 at the start, then at most every
// 0.3 s, 100 at the end. The end is reported once, finished function (code, MD5 text) first,
// then the handler: 1 and the MD5, or 3 and "" when the file is missing, unreadable or refused
// ("Error:{0}\n" logged). Held by a shared pointer: its routine holds its task. Main thread
// only.
class LargeMD5Task : public TaskBase, public std::enable_shared_from_this<LargeMD5Task> {
 public:
  LargeMD5Task(std::string path, int32_t len);

  ORVESSA_PROPERTY const std::string& path() const override { return path_; }
  ORVESSA_PROPERTY int64_t len() const override { return len_; }
  int32_t finishedCode() const override { return result_; }
  void SetfinishedCode(int32_t code) override { result_ = code; }

  void Start() override;
  // Null: the task keeps no body.
  TaskData GetData() const override { return nullptr; }
  void SetUpdateAction(lua::LuaFunction action) override { updateAction_ = std::move(action); }
  void SetFinishedAction(lua::LuaFunction action) override { finishedAction_ = std::move(action); }

  // The result handler (null for none).
  void SetCallback(std::shared_ptr<Handler> handler) { handler_ = std::move(handler); }
  // The last progress, 0..1. Setting it also reports it.
  float progress() const { return currentProgress_; }
  void Setprogress(float value);

  // Whether the task has reported its end (for the download queue).
  friend bool HasEnded(const LargeMD5Task& task) { return task.reported_; }

 private:
  static engine::Routine Driver(std::shared_ptr<LargeMD5Task> self);
  // Hashes until a time slice is used up, then yields; throws when the file cannot be read.
  static engine::Routine Checksum(std::shared_ptr<LargeMD5Task> self, std::string target);

  std::shared_ptr<Handler> handler_;
  lua::LuaFunction updateAction_;
  lua::LuaFunction finishedAction_;
  int32_t result_ = 1;
  float currentProgress_ = 0.0f;
  std::string path_;
  std::string errorInfo_;
  int64_t len_ = 0;
  std::string textMD5_;
  float progressMD5_ = 0.0f;
  bool isMD5Done_ = true;
  bool reported_ = false;
};

}  // namespace orvessa
