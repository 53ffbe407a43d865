#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/helper/Md5Hex.h"
#include "platform/lua/Lua.h"
#include "resources/update/DownLoadAction.h"
#include "resources/update/TaskBase.h"

namespace orvessa {

class DownloadTask;
class LargeMD5Task;

// The update toolkit of the scripts and the update-state flags shared by the start-up flow
// and the scripts. Everything is static; the members are grouped by family, each family
// defined in its own source file and bound in its own binding file.
class DownLoadHelper {
 public:
  DownLoadHelper() = delete;

  // --- update-state flags, version files, environment reset (DownLoadHelperVersions.cpp) ---

  // Which flow runs, for the scripts: -1 from the entry's first tick until a reconnect flow
  // has run, 1 during the plain reconnect, 2 during the gate reconnect, 0 after either.
  static inline int32_t IsReconnectCoroutine = 0;

  // --- download queue and tasks (DownLoadHelperTasks.cpp) ---

  // The one task queue of the toolkit.
  static inline const std::shared_ptr<DownLoadAction> downLoadAction =
      std::make_shared<DownLoadAction>();
  // The concurrency limit the queue gets at Start (1..256 through SetMaxDownloadTaskNum).
  static inline int32_t maxDownloadTask = 5;

  // Stores the limit clamped to 1..256; it takes effect at the next Start.
  static void SetMaxDownloadTaskNum(int32_t maximum);
  // Starts the queue with maxDownloadTask as its limit; Stop stops it.
  static void Start();
  static void Stop();
  // Queues a task (AddTaskList: each, in list order); a missing task is refused with a warning.
  static void AddTask(std::shared_ptr<TaskBase> task);
  static void AddTaskList(const std::vector<std::shared_ptr<TaskBase>>& tasks);
  // A new download of `url` to `path` (relative to the persistent data folder; "" keeps the
  // body in memory) of the expected length `len`.
  static std::shared_ptr<DownloadTask> GenerateDownloadTask(const std::string& url,
                                                            const std::string& path, int64_t len);
  // A new checksum task of the file at the full path `path`.
  static std::shared_ptr<LargeMD5Task> GenerateMD5Task(const std::string& path, int32_t len);
  // Forward to the task's SetUpdateAction and SetFinishedAction; a missing task is a warning.
  static void SetTaskUpdateFunc(const std::shared_ptr<TaskBase>& task, lua::LuaFunction func);
  static void SetTaskFinishedFunc(const std::shared_ptr<TaskBase>& task, lua::LuaFunction func);
  // Gives a download task a new HandlerUpdate bound to `func`; nothing for other kinds.
  static void SetTaskCallBack(const std::shared_ptr<TaskBase>& task, lua::LuaFunction func);

  // --- short requests and signing (DownLoadHelperRequests.cpp) ---

  // --- archive unpacking (DownLoadHelperUnpack.cpp) ---

  // --- files, checksums and texts (DownLoadHelperFiles.cpp) ---

  // MD5 of the bytes as 32 lower-case hexadecimal digits.
  static std::string GetMD5(std::span<const uint8_t> bytes) { return Md5Hex(bytes); }
};

}  // namespace orvessa
