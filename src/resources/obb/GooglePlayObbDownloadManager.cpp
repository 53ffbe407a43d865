#include "resources/obb/GooglePlayObbDownloadManager.h"

#include "platform/android/AndroidJavaClass.h"
#include "resources/obb/GooglePlayObbDownloader.h"

namespace orvessa {

bool GooglePlayObbDownloadManager::IsDownloaderAvailable() {
  return engine::AndroidJavaClass::Find("android.os.Build") != nullptr;
}

std::shared_ptr<IGooglePlayObbDownloader>
GooglePlayObbDownloadManager::GetGooglePlayObbDownloader() {
  if (!downloader_ && IsDownloaderAvailable()) {
    downloader_ = std::make_shared<GooglePlayObbDownloader>();
  }
  return downloader_;
}

void GooglePlayObbDownloadManager::ResetStatics() {
  downloader_.reset();
}

}  // namespace orvessa
