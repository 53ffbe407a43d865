#pragma once

#include <memory>
#include <optional>
#include <string>

#include "resources/obb/IGooglePlayObbDownloader.h"

namespace engine {
class AndroidJavaClass;
}

namespace orvessa {

// The downloader bridge on an Android device. Expansion files follow the platform's naming:
// the folder is "<external storage>/Android/obb/<package>", a file in it
// "<main|patch>.<version>.<package>.obb". The package name and version code come from the
// current activity, read once; the main and patch versions start as the version code. The
// downloader's activity and service are the client's own Android side, named below; the
// service publishes its progress and state in static fields. Main thread only.
class GooglePlayObbDownloader : public IGooglePlayObbDownloader {
 public:
  static constexpr const char* DownloaderActivityClass =
      "com.zendrik.orvessa.obb.ObbDownloaderActivity";
  static constexpr const char* DownloaderServiceClass =
      "com.zendrik.orvessa.obb.ObbDownloaderService";
  // The extra of the activity's intent naming the activity to return to.
  static constexpr const char* ReturnActivityExtra = "com.zendrik.orvessa.obb.RETURN_ACTIVITY";
  // Part of the class name of the engine's player activity.
  static constexpr const char* PlayerActivityName = "PlayerActivity";
  // The intent flag that starts the activity without an animation.
  static constexpr int NoAnimationFlag = 0x10000;
  // The service's state id once the download has completed.
  static constexpr int CompletedStateId = 5;
  // How many versions below the version code an older main file is looked for.
  static constexpr int OlderMainVersions = 9;

  // None, and the cached folder dropped, unless the external storage is "mounted".
  std::optional<std::string> GetExpansionFilePath() override;
  // Looks for an older main file first (see FindOlderMainFile).
  std::optional<std::string> GetMainOBBPath() override;
  std::optional<std::string> GetPatchOBBPath() override;
  // A failure to start the activity is an error line; nothing is thrown.
  void FetchOBB() override;
  // Logs the current activity's class; starts the downloader's activity only when it is the
  // player's activity.
  void ResumeOBB() override;
  // DOWN_SOFAR_LEN / DOWN_TOTAL_LEN of the service; 0 while the total is not above 0.
  float GetProgress() override;
  // STATE_TIP of the service ("" without one).
  std::string GetCurrentState() override;
  // STATE_ID of the service (0 without one).
  int GetCurrentStateID() override;
  bool CheckIsExistedObb() override;
  // Drops the handle to the service's class; the next reading looks it up again.
  void Close() override;
  // Reads the service's DOWN_LIST ("main.<version>,patch.<version>,..."): a main item sets
  // the main version; a patch item is the listed patch version. True when the listed patch
  // version (the current one when none is listed) equals the patch version. An item whose
  // version is not a decimal integer is logged and skipped.
  bool CheckObbFileInDownloadList() override;
  std::string GetVersionString() override;

 private:
  // Reads the package name, version code and version name of the current activity once.
  bool ReadVersions();
  std::optional<std::string> ObbPath(const char* prefix, int version);
  // When main.<version code> does not exist, the first existing of the versions one to
  // OlderMainVersions below it becomes the main version.
  void FindOlderMainFile();
  std::shared_ptr<engine::AndroidJavaClass> Service();
  void StartDownloaderActivity(const std::string& currentClass);

  bool versionsRead_ = false;
  std::string packageName_;
  std::string versionName_;
  int versionCode_ = 0;
  int mainVersion_ = 0;
  int patchVersion_ = 0;
  std::optional<std::string> expansionFilePath_;
  std::shared_ptr<engine::AndroidJavaClass> service_;
  // So a missing service class is reported once, not at every poll.
  bool serviceMissingReported_ = false;
};

}  // namespace orvessa
