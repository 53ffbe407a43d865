#include "resources/obb/GooglePlayObbDownloader.h"

#include <string_view>
#include <vector>

#include "core/helper/InvariantNumbers.h"
#include "core/helper/TextFormat.h"
#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/FileQuery.h"

namespace orvessa {
namespace {

constexpr const char* kMountedState = "mounted";
constexpr const char* kObbFolder = "Android/obb";
constexpr const char* kStartFailure =
    "GooglePlayObbDownloader: Exception occurred while attempting to start DownloaderActivity "
    "- is the AndroidManifest.xml incorrect?\n";

// Every piece between the separators, empty ones included.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool Exists(const std::optional<std::string>& path) {
  return path && engine::IsRegularFile(*path);
}

}  // namespace

std::optional<std::string> GooglePlayObbDownloader::GetExpansionFilePath() {
  const std::optional<std::string> state = engine::AndroidDevice::ExternalStorageState();
  if (!state || *state != kMountedState) {
    expansionFilePath_.reset();
    return std::nullopt;
  }
  if (!expansionFilePath_) {
    const std::optional<std::string> storage = engine::AndroidDevice::ExternalStorageDirectory();
    if (!storage || !ReadVersions()) return std::nullopt;
    expansionFilePath_ = Format("{0}/{1}/{2}", *storage, kObbFolder, packageName_);
  }
  return expansionFilePath_;
}

std::optional<std::string> GooglePlayObbDownloader::GetMainOBBPath() {
  // The folder first: it reads the versions the file names are made of.
  if (!GetExpansionFilePath()) return std::nullopt;
  FindOlderMainFile();
  return ObbPath("main", mainVersion_);
}

std::optional<std::string> GooglePlayObbDownloader::GetPatchOBBPath() {
  if (!GetExpansionFilePath()) return std::nullopt;
  return ObbPath("patch", patchVersion_);
}

void GooglePlayObbDownloader::FetchOBB() {
  const std::optional<engine::AndroidActivityInfo> activity =
      engine::AndroidDevice::CurrentActivity();
  if (!activity) {
    engine::Debug::LogError(std::string(kStartFailure) + "no current activity");
    return;
  }
  StartDownloaderActivity(activity->className);
}

void GooglePlayObbDownloader::ResumeOBB() {
  const std::optional<engine::AndroidActivityInfo> activity =
      engine::AndroidDevice::CurrentActivity();
  const std::string current = activity ? activity->className : std::string();
  engine::Debug::Log("-- ResumeOBB current. " + current + "\n");
  if (activity && current.find(PlayerActivityName) != std::string::npos) {
    StartDownloaderActivity(current);
  }
}

float GooglePlayObbDownloader::GetProgress() {
  const std::shared_ptr<engine::AndroidJavaClass> service = Service();
  if (!service) return 0.0F;
  const int64_t sofar = service->GetStaticLong("DOWN_SOFAR_LEN").value_or(0);
  const int64_t total = service->GetStaticLong("DOWN_TOTAL_LEN").value_or(0);
  // Before the service knows the size the total is 0: nothing is done yet.
  if (total <= 0) return 0.0F;
  return static_cast<float>(static_cast<double>(sofar) / static_cast<double>(total));
}

std::string GooglePlayObbDownloader::GetCurrentState() {
  const std::shared_ptr<engine::AndroidJavaClass> service = Service();
  return service ? service->GetStaticString("STATE_TIP").value_or("") : std::string();
}

int GooglePlayObbDownloader::GetCurrentStateID() {
  const std::shared_ptr<engine::AndroidJavaClass> service = Service();
  return service ? service->GetStaticInt("STATE_ID").value_or(0) : 0;
}

bool GooglePlayObbDownloader::CheckIsExistedObb() {
  return Exists(GetMainOBBPath()) && Exists(GetPatchOBBPath());
}

void GooglePlayObbDownloader::Close() {
  service_.reset();
}

bool GooglePlayObbDownloader::CheckObbFileInDownloadList() {
  // The versions the list is compared with, and may change, come first.
  ReadVersions();
  const std::shared_ptr<engine::AndroidJavaClass> service = Service();
  const std::string list =
      service ? service->GetStaticString("DOWN_LIST").value_or("") : std::string();
  std::optional<int> listedPatch;
  for (const std::string_view item : SplitAt(list, ',')) {
    engine::Debug::Log("--OBB got downfilelist:" + std::string(item));
    const std::vector<std::string_view> parts = SplitAt(item, '.');
    if (parts.size() < 2) continue;
    if (parts[0] != "main" && parts[0] != "patch") continue;
    int32_t version = 0;
    if (!TryParseInt(parts[1], version)) {
      engine::Debug::LogWarning("--OBB the download list names no version: " + std::string(item));
      continue;
    }
    if (parts[0] == "main") {
      mainVersion_ = version;
    } else {
      listedPatch = version;
    }
  }
  const int listed = listedPatch.value_or(patchVersion_);
  if (listed == patchVersion_) return true;
  engine::Debug::Log(Format("--OBB patchObb Changed:\n  {0}\n->{1}", patchVersion_, listed));
  return false;
}

std::string GooglePlayObbDownloader::GetVersionString() {
  if (!ReadVersions()) return std::string();
  return Format("{0}.{1}", versionName_, versionCode_);
}

bool GooglePlayObbDownloader::ReadVersions() {
  if (versionsRead_) return true;
  const std::optional<engine::AndroidActivityInfo> activity =
      engine::AndroidDevice::CurrentActivity();
  if (!activity) return false;
  packageName_ = activity->packageName;
  versionName_ = activity->versionName;
  versionCode_ = activity->versionCode;
  mainVersion_ = versionCode_;
  patchVersion_ = versionCode_;
  versionsRead_ = true;
  return true;
}

std::optional<std::string> GooglePlayObbDownloader::ObbPath(const char* prefix, int version) {
  const std::optional<std::string> folder = GetExpansionFilePath();
  if (!folder) return std::nullopt;
  return Format("{0}/{1}.{2}.{3}.obb", *folder, prefix, version, packageName_);
}

void GooglePlayObbDownloader::FindOlderMainFile() {
  const std::optional<std::string> current = ObbPath("main", versionCode_);
  if (!current) return;
  if (engine::IsRegularFile(*current)) {
    engine::Debug::LogWarning("== OBB Found " + *current + "\n");
    return;
  }
  for (int version = versionCode_ - 1; version >= versionCode_ - OlderMainVersions; --version) {
    if (Exists(ObbPath("main", version))) {
      mainVersion_ = version;
      return;
    }
  }
}

std::shared_ptr<engine::AndroidJavaClass> GooglePlayObbDownloader::Service() {
  if (!service_) {
    service_ = engine::AndroidJavaClass::Find(DownloaderServiceClass);
    if (!service_ && !serviceMissingReported_) {
      engine::Debug::LogError(std::string("GooglePlayObbDownloader: the downloader service ") +
                              DownloaderServiceClass + " is not there");
    }
    serviceMissingReported_ = !service_;
  }
  return service_;
}

void GooglePlayObbDownloader::StartDownloaderActivity(const std::string& currentClass) {
  engine::AndroidIntent intent;
  intent.sourceClass = currentClass;
  intent.targetClass = DownloaderActivityClass;
  intent.flags = NoAnimationFlag;
  intent.extraKey = ReturnActivityExtra;
  intent.extraValue = currentClass;
  std::string failure;
  if (!engine::AndroidDevice::StartActivity(intent, failure)) {
    engine::Debug::LogError(kStartFailure + failure);
  }
}

}  // namespace orvessa
