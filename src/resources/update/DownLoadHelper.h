#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/helper/Md5Hex.h"
#include "platform/lua/Lua.h"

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

  // The request signature of a parameter text: the MD5 of the deployment's sign salt followed
  // by the text (UTF-8, no separator), as 32 lower-case hexadecimal digits.
  static std::string GetSignMD5(const std::string& parameters);
  // Sends a GET for `url` (no time limit) from a routine on the entry component; `callback`
  // then gets (1, the body as text) or, after a network or HTTP failure, (2, "").
  static void GetStringFromUrl(const std::string& url, lua::LuaFunction callback);

  // --- archive unpacking (DownLoadHelperUnpack.cpp) ---

  // --- files, checksums and texts (DownLoadHelperFiles.cpp) ---

  // MD5 of the bytes as 32 lower-case hexadecimal digits.
  static std::string GetMD5(std::span<const uint8_t> bytes) { return Md5Hex(bytes); }
};

}  // namespace orvessa
