#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/helper/Md5Hex.h"
#include "platform/lua/Lua.h"
#include "resources/update/DownLoadAction.h"
#include "resources/update/TaskBase.h"
#include "resources/update/UnpackAction.h"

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

  // The update-state flags the core's flows and the scripts share; none is persisted.
  // An update phase is open while set: the core waits, one check a frame, until the scripts
  // clear it.
  static inline bool IsDownloading = false;
  // The scripts changed the language files: the environment reset re-reads the languages.
  static inline bool IsUpdatedI18N = false;
  // The scripts changed the bundle manifest: the environment reset reloads it.
  static inline bool IsUpdatedManifest = false;
  // For the scripts only.
  static inline bool IsUpdateServData = false;
  static inline bool IsNewInstall = false;
  // The player is logged in; the gate reconnect clears it and waits for it again.
  static inline bool IsGameLoggedIn = false;
  // While set, closing the desktop window becomes the script event "Sys.Win.CloseWindow".
  static inline bool IsGameReady = false;
  // The scene "Main" has finished loading.
  static inline bool IsMainLoaded = false;
  // The scripts changed the bundle index: after the reset the asset cache reads it again.
  static inline bool IsUpdateBundleDict = false;
  // The first scene is ready: the last wait of the start-up and reconnect flows.
  static inline bool IsFirstSceneInitFinished = false;
  // The scripts changed: the environment reset reloads the Lua state and the open windows.
  static inline bool IsReloadLuaModule = false;
  // Which flow runs, for the scripts: -1 from the entry's first tick until a reconnect flow
  // has run, 1 during the plain reconnect, 2 during the gate reconnect, 0 after either.
  static inline int32_t IsReconnectCoroutine = 0;

  // Reads the update record "UpgradeVersion" (hot-update copy first) and the built-in build
  // record "BuildVersion", then sets the Lua globals APP_VERSION, LOCAL_VERSION (the larger of
  // the built and the updated version), CLIENT_CHANNEL, LOCALBUILDNAME, LOCALVERSION_BUILD,
  // LOCALVERSION_UPGRADE, LOCALVERSION_CHECK and IS_MINI_BUILD, and Helper::Channel. A build
  // record's "LuaEntryPoint" replaces the Lua host's entry script name. Without a build record
  // (or with an empty one) the channel is 0. An update record found nowhere fails the Lua
  // host's read, and the error goes back to the caller.
  static void LoadLocalVersion();
  // Writes the update record into the persistent folder as exactly
  // "VERSION_CHECK=<Lua global LOCALVERSION_CHECK>\nLOCAL_VERSION=<version>\n". The
  // application version and the channel are accepted and not written; the Lua globals stay
  // as they are. A failed write raises std::runtime_error.
  static void SaveLocalVersion(const std::string& appVersion, int32_t clientChannel,
                               int32_t version);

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

  // The request signature of a parameter text: the MD5 of the deployment's sign salt followed
  // by the text (UTF-8, no separator), as 32 lower-case hexadecimal digits.
  static std::string GetSignMD5(const std::string& parameters);
  // Sends a GET for `url` from a routine on the entry component; `callback` then gets (1, the
  // body as text) or, after a network or HTTP failure, (2, ""). The answer is bounded by the
  // deployment's answer cap and HTTP time-out (answer_limits); a longer answer is such a
  // failure, with a warning.
  static void GetStringFromUrl(const std::string& url, lua::LuaFunction callback);

  // --- archive unpacking (DownLoadHelperUnpack.cpp) ---

  // The one archive-unpacking queue.
  static inline const std::shared_ptr<UnpackAction> unpackAction = std::make_shared<UnpackAction>();

  // Unpacks the archives (paths relative to the persistent data folder) one after the other
  // into that folder: unpackAction's NewTask.
  static void StartUnpack(const std::vector<std::string>& paths, const lua::LuaFunction& endAction,
                          const lua::LuaFunction& updateAction);
  // unpackAction's StopTask.
  static void StopUnpack();

  // --- files, checksums and texts (DownLoadHelperFiles.cpp) ---

  // Checksums are 32 lower-case hexadecimal digits. Every path these operations write, move,
  // delete, create or hash passes persistent_files::Confine first: relative paths lie below
  // the persistent data folder; full paths must lie inside it, or for a checksum inside one of
  // the application's readable folders; what is deleted or moved lies strictly inside it, never
  // the folder itself. A refused path gives the operation's failure result.

  // MD5 of the bytes from `offset` to the end; an offset outside 0..size is an error line and
  // "".
  static std::string GetMD5(std::span<const uint8_t> bytes, int64_t offset = 0);
  // MD5 of the whole file; "" when no file is there. A refused path or an unreadable file
  // throws std::runtime_error (the error goes back to the calling script).
  static std::string GetMD5(const std::string& path);
  // The same as GetMD5 of a path.
  static std::string GetMD5Large(const std::string& path);
  // MD5 of the text's UTF-8 bytes.
  static std::string GetTextMD5(std::string_view text);
  // The bytes read as UTF-8 text; a byte that is not part of a valid sequence becomes U+FFFD.
  static std::string Bytes2String(std::span<const uint8_t> bytes);

  // The file's text through the resource module's byte reader, the hot-update copy first. A
  // file found nowhere fails the assertion "Something wrong or Not exist text: <path>", which
  // throws.
  static std::string LoadTextFile(const std::string& path);
  // Replaces the file below the persistent data folder with the text (its folder must exist).
  // Throws std::runtime_error when the path is refused or the file cannot be written.
  static void SaveTextFile(const std::string& text, const std::string& relativePath);

  // The persistent data folder joined with the path (text only, nothing is checked).
  static std::string GetDocumentPath(const std::string& relativePath);
  // The directory part ("" when there is none), the file name without its extension, the file
  // name, and the extension with its dot ("" when there is none).
  static std::string GetDirectoryName(const std::string& path);
  static std::string GetFileBase(const std::string& path);
  static std::string GetFileName(const std::string& path);
  static std::string GetFileExt(const std::string& path);

  static bool IsFileExist(const std::string& fullPath);
  static bool IsDirExist(const std::string& fullPath);
  // Creates the folder with every missing parent; a failure is an error line.
  static void CreateDir(const std::string& fullPath);
  // False when no file is there or the path is refused; a failing delete logs "Error:<why>".
  static bool DeleteFile(const std::string& fullPath);
  // Deletes the folder below the persistent data folder with everything in it, when it
  // exists; the persistent data folder itself ("." or its full path) is refused with an error
  // line. Returns the folder's full path (the persistent data folder, "/", the path), also
  // when nothing was deleted.
  static std::string DeleteDir(const std::string& relativePath);
  // Moves the file, replacing an existing target and making the target's folder when missing:
  // 0. On any failure "Error:<why>" and 1; the target then keeps what it held.
  static int32_t MoveFile(const std::string& relativeSource, const std::string& relativeTarget);

  // The last IPv4 unicast address of the device's interfaces, "" when there is none.
  static std::string GetHostIP();
  // Hands the address to the platform, which opens it outside the game.
  static void OpenURL(const std::string& url);
};

}  // namespace orvessa
