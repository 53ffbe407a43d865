#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/AssetRequest.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"

namespace engine {
class AssetBundle;
class Object;
}  // namespace engine

namespace orvessa {

class AssetFileLoader;

// The bundle index of the asset cache. Most assets are packed into shared, named bundles; the
// index tells which bundle holds a lower-case asset path, keeps those bundles open for its
// own life, and loads assets out of them by file name. It also maps short template names
// ("LoginUI") to full asset paths ("prefabs/ui/loginui.prefab").
//
// Three text files feed it, all of the same shape: records split at line feeds, fields at '|',
// empty records and empty fields skipped.
//   "abdict.txt"        asset path | bundle name   (later records win)
//   "alauncherdict"     the same, from the built-in resources, read before any update
//   "aprefurldict.txt"  kind | key | value         (first record for a key wins): kind "1"
//                       maps a short name to its path, any other kind a path to its bundle
// A record with too few fields is skipped with a log line. The bundle "uifonts" is never
// opened by the index.
//
// One index exists: every map is shared state of the class, so all members are static (the
// cache holds an object of it and calls through that object or the class alike). Main thread
// only; the queued reading is a routine stepped once per frame.
class AssetBundleDict {
 public:
  // The record separator (line feed) and the field separator ('|') of the index files.
  static inline const std::vector<char> DataSplitReturn{'\n'};
  static inline const std::vector<char> DataSplitVertical{'|'};

  // The names of the three index files.
  static std::string GetAssetBundleDictPath();
  static std::string GetPrefabUrlDictPath();
  static std::string GetLauncherDictPath();

  // Reads "alauncherdict" from the built-in resources, adds its records to the path index and
  // opens every bundle it names at once. A missing resource is a log line and no change.
  static void LoadLauncher();
  // Reads "abdict.txt" at once through the resource module, adds its records and opens every
  // bundle it names at once. Short names and "aprefurldict.txt" are not read here. An
  // unreadable file is a log line; the index stays as it was.
  static void LoadABDict();
  // The full reading spread over frames: "abdict.txt" (with short names), its bundles opened
  // one per frame with a progress pulse (2) on each waiting frame, then "aprefurldict.txt".
  // At its end the cache is marked inited (SetAssetCacheInitedHook) and `finished` is called
  // when set. A file that cannot be read is reported and skipped, so the reading always ends.
  static engine::Routine LoadABDictAync(std::function<void()> finished = {});
  // Reads "aprefurldict.txt" and adds its records (first wins); run by LoadABDictAync.
  static engine::Routine LoadPrefabUrlDictAync();

  // Opens the bundle at once unless it is "uifonts" or already open; records bundle and
  // loader when the open gives a bundle.
  static void InitAssetBundle(const std::string& bundleName);

  // Whether the (lower-case) asset path is in the index.
  static bool HasKey(const std::string& assetPath);
  // The bundle of an indexed path: "aprefurldict.txt" first, then the path index; "" when
  // neither has it.
  static std::string GetBundleName(const std::string& assetPath);

  // The asset of an indexed path from its open bundle (opened first when needed), by the
  // path's file name; null when the bundle cannot be opened or lacks the asset.
  static engine::Object* LoadAsset(const std::string& assetPath);
  // The bundle's asynchronous load of that asset; null when its bundle cannot be opened.
  static std::shared_ptr<engine::AssetBundleRequest> LoadAssetAsync(const std::string& assetPath);

  // The full path of a short template name (any case): the lower-cased name itself when
  // "aprefurldict.txt" lists it as a path, else its registered path, else "".
  static std::string FindPrefabFull(const std::string& shortName);
  // Registers the short name of a "prefabs/ui/....prefab" path (its file name without
  // extension); the first path for a name stays.
  static void PushPrefabNameDict(const std::string& assetPath);

  // Parses "abdict.txt"/"alauncherdict" text into the path index; the distinct bundle names
  // in order of first appearance.
  static std::vector<std::string> LoadAssetPathDict(const std::string& text);

  // Releases every bundle loader the index holds (each bundle closes once its loader is
  // disposed) and empties every map.
  static void Clear();

  // Sends the progress pulse "EUI.Down.PulseStepUpdate" with `value` to the scripts.
  static void PulseStepUpdate(int value);

 private:
  // Reads the records of a path-index text (`source` names it in warnings); with shortNames
  // each path is also offered to PushPrefabNameDict. The distinct bundle names come back in
  // order of first appearance.
  static std::vector<std::string> ParseAssetPathDict(const std::string& text, bool shortNames,
                                                     const std::string& source);
  static void ParsePrefabUrlDict(const std::string& text);
  // Reads an index text through the resource module at once; false after a log line when it
  // cannot be read.
  static bool ReadIndexText(const std::string& path, std::string& text);
  // The open bundle of that name, or null.
  static engine::AssetBundle* OpenBundle(const std::string& bundleName);
  // Records a bundle opened by `loader` (which gives its reference to the index), or gives
  // the reference back when the loader has no bundle or the bundle is recorded already.
  static void Adopt(const std::string& bundleName, std::shared_ptr<AssetFileLoader> loader);

  // asset path -> bundle name, from "abdict.txt" and "alauncherdict".
  static inline std::map<std::string, std::string> assetpathDict_;
  // bundle name -> the open bundle.
  static inline std::map<std::string, engine::Ref<engine::AssetBundle>> assetbundleDict_;
  // bundle name -> the loader that opened it; the index holds one reference on each.
  static inline std::map<std::string, std::shared_ptr<AssetFileLoader>> assetLoader_;
  // template short name -> full asset path.
  static inline std::map<std::string, std::string> prefabPathDict_;
  // asset path -> bundle name, from "aprefurldict.txt"; asked before assetpathDict_.
  static inline std::map<std::string, std::string> prefababnameDict_;
};

// How the index marks the asset cache inited at the end of each queued reading: the cache
// sets this once (an empty hook marks nothing). Engine-side wiring with no script form.
void SetAssetCacheInitedHook(std::function<void()> hook);

}  // namespace orvessa
