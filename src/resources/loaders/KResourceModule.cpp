/*
 * Turns urls relative to the resource roots into full paths, tests whether the files exist, and
 * reads whole files. The roots are computed once into one shared record, and the root getters that
 * read it go through Computed(), which fills it on first use. A lookup first passes its url
 * through Admits, then asks FindDocumentCopy, FindInAppCopy or both; the second turns to the
 * package on an Android device. AssetKey and Quality are baked into the roots, so they must be set
 * before the first call that computes them.
 */
#include "resources/loaders/KResourceModule.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/entry/EngineConfigs.h"
#include "core/helper/Debuger.h"
#include "core/helper/Log.h"
#include "core/helper/ScriptMessage.h"
#include "core/helper/TextFormat.h"
#include "core/lua/UriDataString.h"
#include "core/settings/AppDefine.h"
#include "platform/android/CorvaneAndroidPlugin.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/FileQuery.h"
#include "platform/engine/app/PlatformKind.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/AsciiText.h"
#include "resources/update/PersistentFiles.h"

namespace orvessa {
namespace {

namespace fs = std::filesystem;
using engine::Application;
using engine::CorvaneAndroidPlugin;
using engine::PlatformKind;

// "IsEditorLoadAsset" of [Corvane]: the editor loads assets from the project folder.
constexpr const char* kIsEditorLoadAsset = "IsEditorLoadAsset";

// While initialized is false the texts are empty. Both product paths and documentResourcesPath end
// in "/", so a url is appended to them directly; applicationPath has no such ending.
struct Roots {
  bool initialized = false;
  std::string bundlesPathRelative;
  std::string applicationPath;
  std::string productPathWithProtocol;
  std::string productPathWithoutFileProtocol;
  std::string documentResourcesPath;
};

// A function-local static is built on first use, so it does not depend on the initialization order
// of other statics.
Roots& State() {
  static Roots roots;
  return roots;
}

// The reference is to the shared record itself: ResetStatics changes its contents in place.
const Roots& Computed() {
  KResourceModule::InitResourcePath();
  return State();
}

std::string PlatformFileProtocol() {
  const PlatformKind platform = Application::Platform();
  return platform == PlatformKind::WindowsEditor || platform == PlatformKind::WindowsPlayer
             ? "file:///"
             : "file://";
}

std::string WithForwardSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// A folder setting of the editor made absolute: a relative setting lies below the project
// folder, which holds the data folder (the project's assets).
std::string EditorFullPath(const EngineConfigKey<const char*>& setting) {
  // With the data folder "/work/game/Assets", the setting "../Product/" joins to
  // "/work/game/../Product/", normalizes to "/work/Product/" and comes back as "/work/Product". An
  // absolute setting skips the join.
  const fs::path configured(EngineConfigs::GetConfig(setting));
  std::error_code error;
  const fs::path project = fs::absolute(fs::path(Application::DataPath()), error).parent_path();
  const fs::path absolute = configured.is_absolute() ? configured : project / configured;
  // Normalizing keeps a trailing "/", which is then stripped because InitResourcePath appends its
  // own. The size test in the loop leaves a bare "/" alone.
  std::string full = absolute.lexically_normal().generic_string();
  while (full.size() > 1 && full.back() == '/') full.pop_back();
  return full;
}

// Percent-encodes every byte that may not stand as it is in a URI; separators and the other
// reserved characters stay.
std::string EscapeUri(const std::string& text) {
  return PercentEncode(text, "!*'();:@&=+$,/?#[]");
}

bool IsFile(const std::string& path) {
  return engine::IsRegularFile(path);
}

// Empty segments are kept, so "a//b" gives "a", "", "b" and "a/" gives "a", "". The result holds
// at least one segment, even for the empty text.
std::vector<std::string> SegmentsOf(const std::string& url) {
  std::vector<std::string> segments;
  std::string current;
  for (const char c : url) {
    if (c == '/' || c == '\\') {
      segments.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  segments.push_back(current);
  return segments;
}

// The lookups' guard: one error line for a url that would leave the roots. The empty url
// names a root itself, which is a folder and so never found as a file.
bool Admits(const std::string& url) {
  return url.empty() || engine::asset_paths::CheckRelativePath(url, "KResourceModule");
}

bool IsAndroidDevice() {
  return Application::Platform() == PlatformKind::Android && !Application::IsEditor();
}

// The name a directory entry has on disk: the exact one when the listing holds it, else an
// entry that differs only in letter case, else the name as asked.
std::string NameOnDisk(const fs::path& folder, const std::string& name) {
  // The error-code form keeps a missing or unreadable folder from throwing: the loop ends and,
  // unless a variant was already seen, the name comes back as asked, so CheckLetterCase sees no
  // difference.
  std::error_code error;
  std::string caseVariant;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (entry == name) return entry;
    // The first variant is only remembered, since an exact match may still follow in the listing,
    // whose order is unspecified.
    if (caseVariant.empty() && engine::ascii::EqualsIgnoringCase(entry, name)) caseVariant = entry;
  }
  return caseVariant.empty() ? name : caseVariant;
}

// "\" becomes "/" and runs of "/" become one, as the url and the listing are compared.
std::string NormalizedSeparators(const std::string& url) {
  std::string normalized;
  for (const char c : WithForwardSlashes(url)) {
    if (c == '/' && !normalized.empty() && normalized.back() == '/') continue;
    normalized += c;
  }
  return normalized;
}

// A file found below the shipped root whose path on disk differs in letter case opens on a
// desktop file system but not on a device's.
void CheckLetterCase(const std::string& url) {
  // Walks the url one segment at a time and rebuilds it from the names on disk. For
  // "UI/login.bytes" with a folder "ui" on disk, the rebuilt text is "ui/login.bytes", which
  // differs and is reported. Separators are normalized first so that only names can cause a
  // difference.
  const std::string requested = NormalizedSeparators(url);
  fs::path folder(KResourceModule::ProductPathWithoutFileProtocol());
  std::string onDisk;
  const std::vector<std::string> segments = SegmentsOf(requested);
  for (size_t i = 0; i < segments.size(); ++i) {
    const std::string& segment = segments[i];
    const std::string name =
        segment.empty() || segment == "." ? segment : NameOnDisk(folder, segment);
    if (i > 0) onDisk += '/';
    onDisk += name;
    // Descends by the name on disk, not the one asked for, so the next listing opens even where
    // the file system tells letter cases apart.
    folder /= name;
  }
  if (onDisk != requested) {
    Log::Error(
        "[大小写敏感]发现一个资源 {0}，大小写出现问题，在Windows可以读取，手机不行，请改表修改！",
        url);
  }
}

// Fills newUrl with the candidate path even when the answer is false. The existence test uses the
// plain path in both forms, because a path with a protocol is no file system path.
bool FindDocumentCopy(const std::string& url, bool withFileProtocol, std::string& newUrl) {
  const std::string folder = KResourceModule::DocumentResourcesPathWithoutFileProtocol();
  if (!withFileProtocol) {
    newUrl = folder + url;
    return IsFile(newUrl);
  }
  newUrl = KResourceModule::DocumentResourcesPath() + url;
  return IsFile(folder + url);
}

// On an Android device the shipped copy lies in the package or one of its expansion archives.
bool FindInPackage(const std::string& url, bool withFileProtocol, std::string& newUrl) {
  std::string packfile;
  if (!CorvaneAndroidPlugin::TryGetAsset(url, packfile)) return false;
  // No archive named: newUrl keeps the path under the shipped root that FindInAppCopy stored
  // before the call.
  if (packfile.empty()) return true;
  const std::string inArchive = packfile + KResourceModule::AssetKey + "/" + url;
  newUrl = withFileProtocol ? "jar:" + PlatformFileProtocol() + inArchive : inArchive;
  return true;
}

bool FindInAppCopy(const std::string& url, bool withFileProtocol, std::string& newUrl) {
  const Roots& roots = Computed();
  // Set before the existence test because FindInPackage may leave it as it is, and so that a
  // failed lookup still reports the candidate path.
  newUrl =
      (withFileProtocol ? roots.productPathWithProtocol : roots.productPathWithoutFileProtocol) +
      url;
  // The empty url is turned down here without asking the plug-in; on other platforms it names the
  // root folder and fails the file test.
  if (IsAndroidDevice()) return !url.empty() && FindInPackage(url, withFileProtocol, newUrl);
  const bool found = IsFile(withFileProtocol ? roots.productPathWithoutFileProtocol + url : newUrl);
  // Runs only after a hit, as it lists every folder along the url. It logs and does not change the
  // answer.
  if (found && Log::IsEditorHost()) CheckLetterCase(url);
  return found;
}

// Joining with an absolute path would replace the folder altogether, so callers pass the path
// through Admits first. The folder comes from the application and not from the shipped root, which
// on an editor host is the product folder instead.
std::string StreamingAssetsFile(const std::string& path) {
  return (fs::path(Application::StreamingAssetsPath()) / path).string();
}

// The platform folder of an editor build target; empty for a target without one.
std::string EditorPlatformName(const std::string& target) {
  static const std::vector<std::pair<std::string_view, std::string_view>> kTargets = {
      {"StandaloneOSX", "MacOS"},
      {"StandaloneOSXIntel", "MacOS"},
      {"StandaloneOSXIntel64", "MacOS"},
      {"StandaloneOSXUniversal", "MacOS"},
      {"StandaloneWindows", "Windows"},
      {"StandaloneWindows64", "Windows"},
      {"iPhone", "iOS"},
      {"iOS", "iOS"},
      {"Android", "Android"}};
  // The match is exact, including letter case; an unlisted target gives the empty text, which
  // fails the assertion in GetBuildPlatformName.
  for (const auto& [name, folder] : kTargets) {
    if (name == target) return std::string(folder);
  }
  return {};
}

// GetBuildPlatformName skips the call for Sd, so "SD" reaches a folder name only for a value
// outside the three enumerators.
std::string QualitySuffix(KResourceQuality quality) {
  switch (quality) {
    case KResourceQuality::Hd:
      return "HD";
    case KResourceQuality::Ld:
      return "LD";
    default:
      return "SD";
  }
}

}  // namespace

// --- path roots ---

void KResourceModule::InitResourcePath() {
  Roots& roots = State();
  if (roots.initialized) return;
  const std::string p = PlatformFileProtocol();
  const std::string dp = Application::DataPath();
  const std::string sa = Application::StreamingAssetsPath();
  const PlatformKind platform = Application::Platform();

  // Filled locally and stored at the end: if an assertion throws on the way, the shared record
  // stays uninitialized and the next use tries again. Nothing called from here may go through
  // Computed(), which would enter this method again without end.
  Roots computed;
  computed.documentResourcesPath = p + DocumentResourcesPathWithoutFileProtocol();
  // Tested before the general editor case, which would otherwise take the streaming assets as the
  // shipped root instead of the product folder.
  if (Log::IsEditorHost()) {
    const std::string product = EditorProductFullPath();
    computed.applicationPath = p + product;
    computed.productPathWithProtocol = p + product + "/";
    computed.productPathWithoutFileProtocol = product + "/";
  } else if (Application::IsEditor() || platform == PlatformKind::WindowsPlayer ||
             platform == PlatformKind::OSXPlayer) {
    const std::string streaming = WithForwardSlashes(sa);
    computed.applicationPath = p + dp;
    computed.productPathWithProtocol = p + streaming + "/";
    computed.productPathWithoutFileProtocol = streaming + "/";
  } else if (platform == PlatformKind::IPhonePlayer) {
    // Only the protocol forms are escaped, so a space in the folder becomes "%20" there; the plain
    // path stays unescaped because it is opened as a file name.
    computed.applicationPath = EscapeUri(p + sa);
    computed.productPathWithProtocol = computed.applicationPath + "/";
    computed.productPathWithoutFileProtocol = sa + "/";
  } else if (platform == PlatformKind::Android) {
    computed.applicationPath = "jar:" + p + dp + AssetKey;
    computed.productPathWithProtocol = computed.applicationPath + "/";
    computed.productPathWithoutFileProtocol = dp + AssetKey + "/";
  } else {
    Debuger::Assert(false, "KResourceModule: no resource roots for the platform {0}",
                    std::string(engine::PlatformKindName(platform)));
  }
  // A bundles folder "Bundles" on a Windows player with Quality Hd gives "Bundles/WindowsHD/". A
  // later change of Quality does not reach this text.
  computed.bundlesPathRelative = Format("{0}/{1}/", BundlesDirName(), GetBuildPlatformName());
  computed.initialized = true;
  roots = std::move(computed);
}

std::string KResourceModule::BundlesPathRelative() {
  return Computed().bundlesPathRelative;
}

std::string KResourceModule::BundlesDirName() {
  return EngineConfigs::GetConfig(engine_config_keys::StreamingBundlesFolderName);
}

std::string KResourceModule::GetBuildPlatformName() {
  std::string name;
  // In the editor the build target decides, not the platform the process runs on, so the url
  // prefix matches the bundles of the target.
  if (Application::IsEditor()) {
    name = EditorPlatformName(Application::EditorBuildTarget());
  } else {
    switch (Application::Platform()) {
      case PlatformKind::OSXPlayer:
        name = "MacOS";
        break;
      case PlatformKind::WindowsPlayer:
        name = "Windows";
        break;
      case PlatformKind::IPhonePlayer:
        name = "iOS";
        break;
      case PlatformKind::Android:
        name = "Android";
        break;
      default:
        break;
    }
  }
  // Checked before the suffix is added; afterwards an unknown platform with Quality Hd would pass
  // as "HD".
  Debuger::Assert(!name.empty(), "KResourceModule: no platform folder for the platform {0}",
                  std::string(engine::PlatformKindName(Application::Platform())));
  if (Quality != KResourceQuality::Sd) name += QualitySuffix(Quality);
  return name;
}

std::string KResourceModule::GetFileProtocol() {
  return PlatformFileProtocol();
}

std::string KResourceModule::GetAppDataPath() {
  return Application::PersistentDataPath();
}

std::string KResourceModule::ProductRelPath() {
  return EngineConfigs::GetConfig(engine_config_keys::ProductRelPath);
}

std::string KResourceModule::EditorProductFullPath() {
  return EditorFullPath(engine_config_keys::ProductRelPath);
}

std::string KResourceModule::EditorAssetBundleFullPath() {
  return EditorFullPath(engine_config_keys::AssetBundleBuildRelPath);
}

// The editor test comes first, so outside the editor the configuration is not read.
bool KResourceModule::IsEditorLoadAsset() {
  return Application::IsEditor() && EngineConfigs::GetConfigInt(engine_config_keys::kCorvaneSection,
                                                                kIsEditorLoadAsset, 0) != 0;
}

std::string KResourceModule::GetAssetBundlePath(const std::string& path,
                                                const std::vector<lua::Value>& args) {
  // The extension is joined before formatting, so braces in it count as format syntax just like
  // those in the path.
  const std::string format = path + EngineConfigs::GetConfig(engine_config_keys::AssetBundleExt);
  try {
    return ScriptMessage{format, args}.ToString();
  } catch (const FormatError& error) {
    Log::Error("GetAssetBundlePath: '{0}' is no valid format: {1}", format, error.what());
    return {};
  }
}

// Hd (1) gives 1.0, Sd (2) gives 0.5 and Ld (4) gives 0.25.
float KResourceModule::TextureScale() {
  return 1.0F / static_cast<float>(static_cast<int32_t>(Quality));
}

std::string KResourceModule::ApplicationPath() {
  return Computed().applicationPath;
}

std::string KResourceModule::ProductPathWithProtocol() {
  return Computed().productPathWithProtocol;
}

std::string KResourceModule::ProductPathWithoutFileProtocol() {
  return Computed().productPathWithoutFileProtocol;
}

std::string KResourceModule::DocumentResourcesPath() {
  return Computed().documentResourcesPath;
}

// Must stay independent of Computed(), because InitResourcePath calls it while the roots are still
// being filled.
std::string KResourceModule::DocumentResourcesPathWithoutFileProtocol() {
  return Application::PersistentDataPath() + "/";
}

// --- search ---

KResourceModule::GetResourceFullPathType KResourceModule::GetResourceFullPath(
    const std::string& url, bool withFileProtocol, std::string& fullPath, bool isLog) {
  fullPath.clear();
  // Written whatever isLog says. The search then goes on and finds nothing, so with isLog a second
  // line follows.
  if (url.empty()) Log::Error("GetResourceFullPath failed,url is empty！");
  if (!Admits(url)) return GetResourceFullPathType::Invalid;

  std::string documentUrl;
  std::string inAppUrl;
  // Both copies are asked before the priority is looked at, so on an editor host the letter-case
  // check covers the shipped file even when the hot-update copy wins.
  const bool inDocument = FindDocumentCopy(url, withFileProtocol, documentUrl);
  const bool inApp = FindInAppCopy(url, withFileProtocol, inAppUrl);

  // Any priority other than PersistentDataPathPriority, Invalid included, passes over an existing
  // hot-update copy and leaves only the shipped one.
  if (ResourcePathPriorityType == KResourcePathPriorityType::PersistentDataPathPriority &&
      inDocument) {
    if (Application::IsEditor()) {
      engine::Debug::LogWarning(Format("[Use PersistentDataPath] {0}", documentUrl));
    }
    fullPath = std::move(documentUrl);
    return GetResourceFullPathType::InDocument;
  }
  if (inApp) {
    fullPath = std::move(inAppUrl);
    return GetResourceFullPathType::InApp;
  }
  if (isLog) Log::Error("[Not Found] StreamingAssetsPath Url Resource: {0}", url);
  return GetResourceFullPathType::Invalid;
}

std::optional<std::string> KResourceModule::GetResourceFullPath(const std::string& url,
                                                                bool withFileProtocol, bool isLog) {
  std::string fullPath;
  if (GetResourceFullPath(url, withFileProtocol, fullPath, isLog) ==
      GetResourceFullPathType::Invalid) {
    return std::nullopt;
  }
  return fullPath;
}

// Follows the search order, so under InAppPathPriority a url that exists only as a hot-update copy
// is not contained. An empty url still writes its error line.
bool KResourceModule::ContainsResourceUrl(const std::string& url) {
  std::string fullPath;
  return GetResourceFullPath(url, false, fullPath, false) != GetResourceFullPathType::Invalid;
}

// Ignores the priority setting: under InAppPathPriority a url with only a hot-update copy exists
// here, though ContainsResourceUrl answers false.
bool KResourceModule::IsResourceExist(const std::string& url) {
  if (!Admits(url)) return false;
  std::string documentUrl;
  std::string inAppUrl;
  const bool inDocument = FindDocumentCopy(url, false, documentUrl);
  const bool inApp = FindInAppCopy(url, false, inAppUrl);
  return inDocument || inApp;
}

// After a false answer newUrl is empty only if the url was refused; for an admitted url without a
// file it holds the path that was tried. The answer, not the text, tells whether the file is
// there.
bool KResourceModule::TryGetDocumentResourceUrl(const std::string& url, bool withFileProtocol,
                                                std::string& newUrl) {
  newUrl.clear();
  return Admits(url) && FindDocumentCopy(url, withFileProtocol, newUrl);
}

// Does not consult the priority setting. As with the persistent copy, newUrl can hold a path after
// a false answer.
bool KResourceModule::TryGetInAppStreamingUrl(const std::string& url, bool withFileProtocol,
                                              std::string& newUrl) {
  newUrl.clear();
  return Admits(url) && FindInAppCopy(url, withFileProtocol, newUrl);
}

bool KResourceModule::IsStreamingAssetsExists(const std::string& path) {
  // The empty path is ruled out separately because Admits lets it through.
  if (path.empty() || !Admits(path)) return false;
  if (IsAndroidDevice()) return CorvaneAndroidPlugin::IsAssetExists(path);
  return IsFile(StreamingAssetsFile(path));
}

std::optional<Bytes> KResourceModule::LoadSyncFromStreamingAssets(const std::string& path) {
  // IsStreamingAssetsExists makes the same check, but asking here first keeps a refused path from
  // also being logged as not existing. The empty path passes this line and ends in the "Not exist"
  // error.
  if (!Admits(path)) return std::nullopt;
  if (!IsStreamingAssetsExists(path)) {
    Log::Error("Not exist StreamingAssets path: {0}", path);
    return std::nullopt;
  }
  if (!IsAndroidDevice()) return ReadAllBytes(StreamingAssetsFile(path));
  // The package's read line, written here because the plug-in lies below the system's
  // settings.
  if (AppDefine::LogRes >= 1) Log::Info("-- GetAssetBytes {0}", path);
  return CorvaneAndroidPlugin::GetAssetBytes(path);
}

std::optional<Bytes> KResourceModule::ReadAllBytes(const std::string& path) {
  // The roots are checked before the file system is touched, so a path outside them gets the same
  // answer whether or not a file is there.
  if (!engine::asset_paths::CheckInsideRoots(path, persistent_files::ReadableRoots(),
                                             "KResourceModule.ReadAllBytes")) {
    return std::nullopt;
  }
  if (!IsFile(path)) {
    Log::Error("ReadAllBytes: no file '{0}'", path);
    return std::nullopt;
  }
  // Opened positioned at the end, so that tellg gives the length. A failed open and a failed tellg
  // both come out as -1 and share one error branch.
  std::ifstream in(fs::path(path), std::ios::binary | std::ios::ate);
  const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (length < 0) {
    Log::Error("ReadAllBytes: cannot open '{0}'", path);
    return std::nullopt;
  }
  // An empty file gives an empty buffer, and reading zero bytes succeeds, so the answer is present
  // but empty, unlike the none of a failure.
  Bytes bytes(static_cast<size_t>(length));
  in.seekg(0);
  // A read that yields fewer bytes than measured, as when the file shrinks in between, fails the
  // stream and gives none rather than a partly filled buffer.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), length)) {
    Log::Error("ReadAllBytes: cannot read '{0}'", path);
    return std::nullopt;
  }
  return bytes;
}

bool KResourceModule::IsUrlInsideRoots(const std::string& url) {
  return engine::asset_paths::IsSafeRelativePath(url);
}

// The values repeat the initializers in the class declaration, so a changed default has to be
// changed in both places. The collection flags belong to the component object and are not touched.
void KResourceModule::ResetStatics() {
  State() = Roots{};
  AssetKey = "!assets";
  ResourcePathPriorityType = KResourcePathPriorityType::PersistentDataPathPriority;
  Quality = KResourceQuality::Sd;
  LogLevel = 0;
  LoadByQueue = false;
  ApplicationIsQuitting = false;
  instance_ = nullptr;
}

}  // namespace orvessa
