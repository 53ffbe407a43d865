#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "core/Internal.h"

#include "core/helper/ByteArray.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "platform/lua/Value.h"

namespace orvessa {

class AssetFileLoader;
class AtlasLoader;

// Resource quality; any value but Sd adds a suffix to the platform folder name.
enum class KResourceQuality : int32_t { Hd = 1, Sd = 2, Ld = 4 };

// Which copy of a resource the search order prefers.
enum class KResourcePathPriorityType : int32_t {
  Invalid = 0,
  // Only the copy shipped inside the application counts.
  InAppPathPriority = 1,
  // The hot-update copy in the persistent data folder first, then the shipped copy.
  PersistentDataPathPriority = 2,
};

// The one place that knows where the game's resources live. Every bundle, byte file and
// script is named by a url relative to the resource roots; the module turns it into a full
// path by a fixed search order: the hot-update copy in the persistent data folder, then the
// copy shipped in the application's streaming assets.
//
// The path roots are computed once, on first use of any root (InitResourcePath), from the
// application's folders and platform; AssetKey must be final before then. Whether a file
// exists is asked afresh on every lookup.
//
// The module is also a component on the scene object "_ResourceModule_", alive for the whole
// process: it hosts the routines of every loader and clocks their disposal (per-frame tick)
// and the collections asked for with MakeCollectDirty (late tick).
//
// On an Android device the shipped copy lies inside the application package: the lookups
// of the shipped copy and the streaming-asset reads ask engine::CorvaneAndroidPlugin, and a
// url held by an expansion archive resolves into that archive.
//
// Urls stay below the roots: every url passes engine::asset_paths::CheckRelativePath (no
// absolute path, "..", backslash, drive letter or NUL) and is otherwise refused with an error
// line and found nowhere. ReadAllBytes takes full paths and reads only below the persistent
// folder, the streaming assets, the shipped root and the data folder. Failures (not found,
// unreadable, refused) are a log line and an empty answer, never an exception.
// Main thread only.
class KResourceModule : public engine::Behaviour {
  ENGINE_COMPONENT(KResourceModule)

 public:
  // Where GetResourceFullPath found a url.
  enum class GetResourceFullPathType : int32_t {
    Invalid = 0,     // not found
    InApp = 1,       // the application's own copy
    InDocument = 2,  // the persistent hot-update copy
  };

  // How much the loaders log.
  enum class LoadingLogLevel : int32_t {
    None = 0,
    ShowTime = 1,    // load times
    ShowDetail = 2,  // every request too
  };

  // --- the component ---

  // The module component, made on first use: on the scene object "_ResourceModule_" (created,
  // and kept across scene loads, when there is none), with the path roots computed.
  static KResourceModule* Instance();
  // Set when the module's scene object is destroyed (application exit); stays set. Release
  // work that would touch scene objects is skipped from then on.
  static inline bool ApplicationIsQuitting = false;

  // Runs a loader's routine on the module component (first step at once).
  static engine::RoutineHandle StartLoaderRoutine(engine::Routine routine);

  // Disposal passes until one disposes nothing (when any released loader waits).
  static void Collect();
  // Disposal passes as in Collect, then the late tick collects again; with unloadUnused it
  // also has the engine unload assets that nothing references any more. An unload asked for
  // stays asked for until that late tick, whatever later calls in the frame ask. Called by the
  // engine side (window manager, loading screen, loaders); not bound for scripts.
  static void MakeCollectDirty(bool unloadUnused);
  // False while a requested unload of unused assets has not been seen finished. Engine side
  // only, as MakeCollectDirty.
  bool IsUnloadUnusedDone();

  // Loader logging: "[Request] <type>, <path>" at LogLevel 2 and above; "[Load] <type>,
  // <path>, <seconds>s" with the real time since `startTime` at LogLevel 1 and above.
  static void LogRequest(const std::string& resType, const std::string& resPath);
  static void LogLoadTime(const std::string& resType, const std::string& resPath, float startTime);

  // --- settings (read and written by the scripts) ---

  // A LoadingLogLevel value.
  static inline int32_t LogLevel = 0;
  // Queue switch of the download loaders.
  static inline bool LoadByQueue = false;

  // The marker appended to the application package path on Android ("!/assets" when the
  // in-package file reader is switched on).
  static inline std::string AssetKey = "!assets";
  // The search order of GetResourceFullPath.
  static inline KResourcePathPriorityType ResourcePathPriorityType =
      KResourcePathPriorityType::PersistentDataPathPriority;
  // Must be final before the roots are computed.
  static inline KResourceQuality Quality = KResourceQuality::Sd;
  // 1 divided by the numeric value of Quality.
  ORVESSA_PROPERTY static float TextureScale();

  // --- path roots ---

  // Computes the roots once; later calls do nothing. An editor host takes the shipped root
  // from the configuration's "ProductRelPath" ([Corvane]), made absolute against the project
  // folder (the parent of the data folder). A platform without resource roots fails the
  // assertion (logged and raised as AssertFailedException) and computes nothing.
  static void InitResourcePath();

  // The application's own root in the platform form, with file protocol.
  ORVESSA_PROPERTY static std::string ApplicationPath();
  // The root of the shipped copy with file protocol, ending in "/".
  ORVESSA_PROPERTY static std::string ProductPathWithProtocol();
  // The same as a plain path, ending in "/".
  ORVESSA_PROPERTY static std::string ProductPathWithoutFileProtocol();
  // The bundles folder, "/", the platform name and "/": the prefix of every bundle url.
  ORVESSA_PROPERTY static std::string BundlesPathRelative();
  // File protocol + the persistent data folder + "/".
  ORVESSA_PROPERTY static std::string DocumentResourcesPath();
  // The persistent data folder + "/", read from the application on every call.
  ORVESSA_PROPERTY static std::string DocumentResourcesPathWithoutFileProtocol();

  // The bundles folder (configuration "StreamingBundlesFolderName" of [Corvane]).
  ORVESSA_PROPERTY static std::string BundlesDirName();
  // The platform folder name: "Windows", "MacOS", "iOS", "Android" (in the editor, from its
  // active build target), followed by the quality's name in upper case unless Quality is Sd.
  // Any other platform or build target fails the assertion.
  static std::string GetBuildPlatformName();
  ORVESSA_PROPERTY static std::string BuildPlatformName() { return GetBuildPlatformName(); }
  // "file:///" on the Windows editor and player, "file://" elsewhere.
  static std::string GetFileProtocol();
  ORVESSA_PROPERTY static std::string FileProtocol() { return GetFileProtocol(); }
  // The persistent data folder.
  static std::string GetAppDataPath();

  // The editor's product folder (configuration "ProductRelPath" of [Corvane]), as set.
  ORVESSA_PROPERTY static std::string ProductRelPath();
  // That folder made absolute against the project folder (the parent of the data folder),
  // without a trailing "/".
  ORVESSA_PROPERTY static std::string EditorProductFullPath();
  // The same for the configuration's "AssetBundleBuildRelPath", where the editor builds
  // bundles.
  ORVESSA_PROPERTY static std::string EditorAssetBundleFullPath();
  // Whether the editor loads assets from the project instead of bundles: the configuration's
  // "IsEditorLoadAsset" read as an integer (not a number: 0) is not 0 and the process runs in
  // the editor. Always false on devices.
  ORVESSA_PROPERTY static bool IsEditorLoadAsset();

  // A bundle url's file name: `path` followed by the configured bundle extension
  // ("AssetBundleExt" of [Corvane], built-in ".bytes"), used as a composite format with
  // `args` ("ui/{0}" with "login" -> "ui/login.bytes"). A malformed format writes an error
  // line and gives the empty text.
  static std::string GetAssetBundlePath(const std::string& path,
                                        const std::vector<lua::Value>& args = {});

  // --- search ---

  // The search order: both copies are asked (with the same withFileProtocol); the persistent
  // one wins under PersistentDataPathPriority, else the shipped one; with InAppPathPriority
  // the persistent copy is never chosen. An empty url writes the error
  // "GetResourceFullPath failed,url is empty！" and the search goes on with it. Not found:
  // fullPath is emptied and, with isLog, the error
  // "[Not Found] StreamingAssetsPath Url Resource: <url>" is written.
  static GetResourceFullPathType GetResourceFullPath(const std::string& url, bool withFileProtocol,
                                                     std::string& fullPath, bool isLog);
  // The full path of the overload above; none (the script side's nil) when not found.
  static std::optional<std::string> GetResourceFullPath(const std::string& url,
                                                        bool withFileProtocol, bool isLog);
  // Whether the search (no protocol, no log) finds the url.
  static bool ContainsResourceUrl(const std::string& url);
  // Whether the persistent copy or the shipped copy exists (both are asked); quiet when
  // neither does.
  static bool IsResourceExist(const std::string& url);

  // The persistent copy: newUrl is the root (with or without protocol) followed by the url;
  // the answer is whether that file exists.
  static bool TryGetDocumentResourceUrl(const std::string& url, bool withFileProtocol,
                                        std::string& newUrl);
  // The shipped copy: newUrl is the shipped root (with or without protocol) followed by the
  // url; the answer is whether that file exists. In the development-editor host a found file
  // whose name on disk differs in letter case writes an error (a device's file system would
  // not find it); the answer stays true. On an Android device the package is asked: a url
  // held by an expansion archive becomes "jar:" + protocol + archive + AssetKey + "/" + url
  // (without protocol: archive + AssetKey + "/" + url).
  static bool TryGetInAppStreamingUrl(const std::string& url, bool withFileProtocol,
                                      std::string& newUrl);

  // Whether the application's streaming-assets folder (on an Android device: the package)
  // holds the file `path`.
  static bool IsStreamingAssetsExists(const std::string& path);
  // The whole file `path` of the streaming assets (on an Android device: of the package);
  // when it does not exist, none after the error "Not exist StreamingAssets path: <path>".
  static std::optional<Bytes> LoadSyncFromStreamingAssets(const std::string& path);
  // The whole file at a full path (other readers and writers of the file are not locked
  // out); none after an error line when it is missing, cannot be read, or lies outside the
  // persistent folder, the streaming assets, the shipped root and the data folder.
  static std::optional<Bytes> ReadAllBytes(const std::string& path);

  // Whether a url stays below the roots (engine::asset_paths::IsSafeRelativePath). The
  // lookups above refuse any other url with an error line; this asks without logging.
  static bool IsUrlInsideRoots(const std::string& url);

  // Puts the module's process state back as it starts: roots not computed, the settings at
  // their defaults, no component stored, not quitting. For tests, which share one process; not
  // bound for scripts.
  static void ResetStatics();

  // --- asset loads (src/resources/loaders/KResourceModuleLoads.cpp) ---

  // An asset through its asset-file loader (the asset's path without the bundle extension);
  // the callback receives (ok, asset). The caller holds one reference on the returned loader
  // and releases it when done.
  static std::shared_ptr<AssetFileLoader> LoadBundle(
      const std::string& path,
      const std::function<void(bool isOk, engine::Object* asset)>& callback);
  static std::shared_ptr<AssetFileLoader> LoadBundleAsync(
      const std::string& path,
      const std::function<void(bool isOk, engine::Object* asset)>& callback);
  // A sprite atlas through a new atlas loader (never shared, not released by the caller).
  static std::shared_ptr<AtlasLoader> LoadAtlasBundle(
      const std::string& path,
      const std::function<void(bool isOk, engine::Object* asset)>& callback);
  static std::shared_ptr<AtlasLoader> LoadAtlasAsync(
      const std::string& path,
      const std::function<void(bool isOk, engine::Object* asset)>& callback);

 protected:
  void OnWake() override;
  void OnTick() override;
  void OnLateTick() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<KResourceModule> instance_;

  bool collectDirty_ = false;
  bool unloadUnused_ = false;
  std::shared_ptr<engine::AsyncOperation> waitingUnloadOp_;
  bool waitingUnloadEnabled_ = false;
};

}  // namespace orvessa
