#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/routine/Routine.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace engine {
class AssetBundle;
}

namespace orvessa {

class AssetBundleLoader;

// The callback of an asset load: whether it succeeded and the asset (null on failure).
using AssetFileBridgeDelegate = std::function<void(bool isOk, engine::Object* asset)>;

// The loader callback that hands an asset callback the result's object; empty for an empty
// callback, so a load without one stores no handler.
LoaderDelgate BridgeToAssetCallback(const AssetFileBridgeDelegate& callback);

// Loads one asset built into a bundle of its own: the bundle is the asset's path followed by
// the bundle extension, the asset inside it is named after the bundle file without that
// extension. The bundle is opened through a bundle loader, which the asset-file loader holds
// until it is disposed, so the asset keeps its whole bundle chain open. A bundle of scenes
// loads no asset: its result is the resource module component, the marker the scene loader
// waits for. With the configuration "IsLoadAssetBundle" at 0 assets come from the engine's
// resources folder instead.
//
// Asynchronous loads are admitted one at a time (the others wait a frame at a time);
// synchronous loads run at once. Every failure finishes with (false, null) after a log line.
class AssetFileLoader : public AbstractResourceLoader {
  ORVESSA_RESOURCE_LOADER(AssetFileLoader)

 public:
  static std::shared_ptr<AssetFileLoader> Load(const std::string& path,
                                               const AssetFileBridgeDelegate& callback,
                                               LoaderMode mode);
  // The bundle only, for holders that read AssetBundle (the loader's result stays null).
  static std::shared_ptr<AssetFileLoader> LoadAssetBundle(const std::string& path);
  static std::shared_ptr<AssetFileLoader> LoadAssetBundleAsync(const std::string& path);

  // The loaded asset, or null.
  ORVESSA_PROPERTY engine::Object* Asset() const;
  // The bundle of the held bundle loader, or null.
  ORVESSA_PROPERTY engine::AssetBundle* AssetBundle() const;
  // The bundle loader's progress; 0 without one.
  ORVESSA_PROPERTY float Progress() const override;

  // Whether an asynchronous asset load runs now (the next one waits for it to finish).
  ORVESSA_PROPERTY static bool IsLoadingWorkerBusy();
  // Asynchronous asset loads run one at a time, always.
  static constexpr bool singleWoker = true;
  // Frees the admission of asynchronous loads (tests share a process).
  static void ResetStatics();

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;
  void OnFinish(const LoaderResult& result) override;
  void DoDispose() override;
  // The base initialisation only, for subclasses that run a routine of their own.
  void BaseInit(const std::string& url, LoaderInitArgs args);

  // The bundle loader held while loading and after.
  std::shared_ptr<AssetBundleLoader> bundleLoader_;

  // An asynchronous asset-file load is running.
  static inline bool loadingWorkerBusy_ = false;

 private:
  static engine::Routine LoadRoutine(std::shared_ptr<AssetFileLoader> self, LoaderMode mode,
                                     bool bundleOnly);
  // Gives the bundle loader back (once) and forgets it.
  void ReleaseBundleLoader();
  // A loader released while it loads gives its bundle loader back and finishes with (false,
  // null); true when it did, so the load routine ends.
  bool GaveUpWhenReleased();

  // Assets come from bundles (else from the resources folder); read at every load.
  bool isLoadAssetBundle_ = true;
};

}  // namespace orvessa
