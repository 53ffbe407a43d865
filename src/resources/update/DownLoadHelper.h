#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/helper/Md5Hex.h"
#include "platform/lua/Lua.h"
#include "resources/update/UnpackAction.h"

namespace orvessa {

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

  // --- short requests and signing (DownLoadHelperRequests.cpp) ---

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

  // MD5 of the bytes as 32 lower-case hexadecimal digits.
  static std::string GetMD5(std::span<const uint8_t> bytes) { return Md5Hex(bytes); }
};

}  // namespace orvessa
