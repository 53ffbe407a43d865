#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/assets/AssetLookup.h"
#include "platform/engine/assets/AssetRequest.h"
#include "platform/engine/assets/BundleFormat.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Signal.h"

namespace engine {

class AssetBundle;

// An asynchronous bundle open; Bundle() is set when done (none when the open failed).
class BundleOpenRequest : public AsyncOperation {
 public:
  AssetBundle* Bundle() const;
  void SetBundle(AssetBundle* bundle);

 private:
  Ref<Object> bundle_;
};

// An open bundle file (format in docs/formats.md, "Bundles"), owned by the object store.
// Its name is the one written in the bundle; two open bundles never share a name. Assets are
// read from the archive when first loaded and handed out again while they live.
//
// An asset is named by its full lower-case path ("ui/login/bg.png"), by that path without
// its extension ("ui/login/bg"), or by its bare file name ("bg") when that is unique in the
// bundle (typed loads only count assets of the type asked for). Names ignore case.
class AssetBundle : public Object {
 public:
  // nullptr, after one log line naming the file and what is wrong, when the file is missing,
  // not a zip archive, has no or a malformed "bundle.json", an unsupported format, an asset
  // whose entry is missing, or the name of a bundle that is already open.
  static AssetBundle* LoadFromFile(const std::string& path);
  static AssetBundle* LoadFromMemory(std::vector<uint8_t> bytes);
  // The file is read (or the bytes opened) when the operation comes due on a later frame of
  // the current async queue; without a queue the open happens at once.
  static std::shared_ptr<BundleOpenRequest> LoadFromFileAsync(const std::string& path);
  static std::shared_ptr<BundleOpenRequest> LoadFromMemoryAsync(std::vector<uint8_t> bytes);

  // Open bundles, sorted by name.
  static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
  // The open bundle of that name (any case), or nullptr.
  static AssetBundle* FindLoaded(const std::string& bundleName);
  static void UnloadAllAssetBundles(bool unloadAllObjects);

  // Fired once a bundle is open, and when it is about to close (unloaded or destroyed), so
  // that other modules can follow the open bundles (scenes of scene bundles become loadable).
  static Signal<AssetBundle&>& Opened();
  static Signal<AssetBundle&>& Closing();

  bool Contains(const std::string& assetName) const;
  // Full asset paths, sorted.
  std::vector<std::string> GetAllAssetNames() const;
  bool HoldsScenes() const { return info_.scenes; }
  // Asset paths of the scenes (kind "scene"), sorted.
  std::vector<std::string> GetAllScenePaths() const;
  // Names of the bundles this one needs, as written in it.
  const std::vector<std::string>& Dependencies() const { return info_.dependencies; }

  // nullptr when the name stands for no asset (quietly) or for several (logged), or when the
  // asset cannot be read (logged).
  Object* LoadAsset(const std::string& assetName);
  template <class T>
  T* LoadAsset(const std::string& assetName) {
    return dynamic_cast<T*>(Load(assetName, &asset_lookup::IsA<T>));
  }
  // The asset is loaded when the operation comes due on a later frame.
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& assetName);
  template <class T>
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& assetName) {
    return LoadAsync(assetName, &asset_lookup::IsA<T>);
  }
  // Every asset that can be loaded, in path order.
  std::vector<Object*> LoadAllAssets();
  template <class T>
  std::vector<T*> LoadAllAssets() {
    std::vector<T*> typed;
    for (Object* asset : LoadAllAssets()) {
      if (T* match = dynamic_cast<T*>(asset)) typed.push_back(match);
    }
    return typed;
  }

  // Closes the bundle and destroys this object. With true, every asset loaded from it is
  // destroyed as well (handles to them read as none); with false they stay alive in the store.
  void Unload(bool unloadAllLoadedObjects);

  // For loaders of other modules (scenes read their data this way): the kind and the bytes of
  // an asset by its full path. Empty / false (logged when the entry is unreadable) otherwise.
  std::string GetAssetKind(const std::string& assetPath) const;
  // The archive entry holding an asset, by its full path (any case): the source path with its
  // case ("assets/Scene/Main.scene.json"). Empty when the bundle has no such asset.
  std::string GetAssetEntry(const std::string& assetPath) const;
  bool ReadAssetBytes(const std::string& assetPath, std::vector<uint8_t>& out) const;

  // An asset referred to by another asset's data, by full path (any case): looked up in this
  // bundle, then in its open dependencies, depth first.
  Object* ResolveReference(const std::string& assetPath);

  const char* TypeName() const override { return "AssetBundle"; }

  // Made by the LoadFrom functions; public only so that the object store can construct it.
  AssetBundle(bundle_format::BundleInfo info, std::unique_ptr<ZipArchive> archive);
  ~AssetBundle() override;

 protected:
  void OnTeardown() override;

 private:
  // `origin` starts the line of a refusal; it is only built for one.
  static AssetBundle* Open(std::unique_ptr<ZipArchive> archive,
                           const std::function<std::string()>& origin);
  static std::shared_ptr<BundleOpenRequest> ScheduleOpen(std::function<AssetBundle*()> open);

  Object* Load(const std::string& assetName, asset_lookup::Accepts accepts);
  std::shared_ptr<AssetBundleRequest> LoadAsync(const std::string& assetName,
                                                asset_lookup::Accepts accepts);
  std::vector<std::string> Candidates(const std::string& assetName) const;
  Object* LoadPath(const std::string& assetPath);
  Object* ResolveIn(const std::string& assetPath, std::vector<const AssetBundle*>& visited);
  void CloseArchive();

  bundle_format::BundleInfo info_;
  std::unique_ptr<ZipArchive> archive_;
  std::map<std::string, Ref<Object>> loaded_;
  // Paths whose loader is running: an asset that refers to itself, directly or through
  // others, is refused instead of recursing.
  std::set<std::string> loading_;
};

}  // namespace engine
