#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "core/Internal.h"

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleManifest.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace orvessa {

class NormalBundleLoader;

// Opens one asset bundle after every bundle it depends on, as the platform's manifest bundle
// lists them: the dependencies open one after another, each through its own shared loader,
// then the bundle's own file. A dependency that fails does not stop the bundle; the bundle
// fails only when its own file cannot be opened. Two bundles that need each other (a cycle in
// the manifest) are reported and do not wait for, nor hold, each other.
//
// The loader holds one reference on each dependency loader and on its file loader until it
// is disposed; disposal also destroys the assets that asset loaders recorded from the bundle.
// A loader disposed before it completed gives those references back as soon as its routine
// sees it.
class AssetBundleLoader : public AbstractResourceLoader {
  ORVESSA_RESOURCE_LOADER(AssetBundleLoader)

 public:
  // The shared loader of the bundle `url` (lower-cased first: letter case never makes a
  // second loader), file name relative to the platform's bundles folder, extension included.
  static std::shared_ptr<AssetBundleLoader> Load(const std::string& url,
                                                 const LoaderDelgate& callback = {},
                                                 LoaderMode mode = LoaderMode::Async);

  // Loads the manifest bundle and its dependency table, once; with isForce again, from the
  // file the search order finds now (a hot update replaces the shipped manifest this way).
  // A missing manifest fails the assertion.
  static void PreLoadManifest(bool isForce);

  // The open bundle; null until opened and on failure.
  ORVESSA_PROPERTY engine::AssetBundle* Bundle() const;
  // Records an asset loaded from this bundle, destroyed with the loader (sprite atlases are
  // kept: the sprite manager owns them).
  void PushLoadedAsset(engine::Object* asset);
  // Progress over the dependencies and the bundle file while loading; 1 once completed.
  ORVESSA_PROPERTY float Progress() const override;
  using AbstractResourceLoader::Release;
  void Release() override;

  // The url given to Init (already lower-cased by Load).
  ORVESSA_PROPERTY const std::string& RelativeResourceUrl() const { return relativeResourceUrl_; }
  // The serial number of this loader (0 for the first one made in the process).
  ORVESSA_PROPERTY int32_t currentId() const { return currentId_; }
  ORVESSA_PROPERTY LoaderMode Mode() const { return loaderMode_; }
  // "AssetBundleLoader[<id>/<RefCount>]".
  std::string ToString() const;

  // The number of bundle loaders constructed so far (the next serial number).
  ORVESSA_PROPERTY static int32_t instance() { return instance_; }
  // Whether the manifest has been loaded; the bundle holding it; the manifest.
  ORVESSA_PROPERTY static bool _hasPreloadAssetBundleManifest() {
    return hasPreloadAssetBundleManifest_;
  }
  ORVESSA_PROPERTY static engine::AssetBundle* _mainAssetBundle() { return mainAssetBundle_.Get(); }
  ORVESSA_PROPERTY static engine::AssetBundleManifest* _assetBundleManifest() {
    return assetBundleManifest_.Get();
  }

  // Forgets the manifest (unloading its bundle) and the serial counter (tests share a process).
  static void ResetStatics();

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;
  void DoDispose() override;

 private:
  static engine::Routine LoadRoutine(std::shared_ptr<AssetBundleLoader> self);
  // The dependencies to open before `name`, in manifest order, leaving out those that need
  // `name` themselves (reported).
  static std::vector<std::string> DependenciesOf(const std::string& name);
  // Gives back every loader held and destroys the recorded assets.
  void ReleaseHeld();

  static inline int32_t instance_ = 0;
  static inline bool hasPreloadAssetBundleManifest_ = false;
  static inline engine::Ref<engine::AssetBundle> mainAssetBundle_;
  static inline engine::Ref<engine::AssetBundleManifest> assetBundleManifest_;

  std::string relativeResourceUrl_;
  std::vector<engine::Ref<engine::Object>> loadedAssets_;
  std::shared_ptr<NormalBundleLoader> bdLoader_;
  // Taken from the counter as the loader is made.
  int32_t currentId_ = instance_++;
  LoaderMode loaderMode_ = LoaderMode::Async;
  std::vector<std::shared_ptr<AssetBundleLoader>> depLoaders_;
};

}  // namespace orvessa
