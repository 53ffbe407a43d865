#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/helper/Md5Hex.h"

namespace orvessa {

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

  // --- short requests and signing (DownLoadHelperRequests.cpp) ---

  // --- archive unpacking (DownLoadHelperUnpack.cpp) ---

  // --- files, checksums and texts (DownLoadHelperFiles.cpp) ---

  // MD5 of the bytes as 32 lower-case hexadecimal digits.
  static std::string GetMD5(std::span<const uint8_t> bytes) { return Md5Hex(bytes); }
};

}  // namespace orvessa
