#pragma once

#include <memory>

#include "resources/obb/IGooglePlayObbDownloader.h"

namespace orvessa {

// Hands out the one expansion-file downloader bridge of the process. Main thread only.
class GooglePlayObbDownloadManager {
 public:
  GooglePlayObbDownloadManager() = delete;

  // Whether the platform class "android.os.Build" is reachable: on Android devices only.
  static bool IsDownloaderAvailable();
  // The bridge made earlier, else a new one when the downloader is available, else null.
  static std::shared_ptr<IGooglePlayObbDownloader> GetGooglePlayObbDownloader();

  // Forgets the bridge (tests share a process).
  static void ResetStatics();

 private:
  static inline std::shared_ptr<IGooglePlayObbDownloader> downloader_;
};

}  // namespace orvessa
