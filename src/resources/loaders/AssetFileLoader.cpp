/*
 * Turns an asset path into a bundle url, opens that bundle through an AssetBundleLoader and takes
 * one object out of it, or reads the object from the resources folder when the configuration says
 * so. The static entry points pack the mode and a bundle-only flag into an argument array; Init
 * unpacks it and starts LoadRoutine, the coroutine that carries the load to OnFinish. Asynchronous
 * routines share the static loadingWorkerBusy_ flag, taken after the wait and cleared in OnFinish,
 * so each way out of the routine has to finish the loader.
 */
#include "resources/loaders/AssetFileLoader.h"

#include <any>
#include <array>
#include <utility>

#include "core/entry/EngineConfigs.h"
#include "core/helper/Log.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "resources/loaders/AssetBundleLoader.h"
#include "resources/loaders/BundleAssetNames.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/LoaderDiagnostics.h"

namespace orvessa {

namespace {

// A completed bundle loader can still be of no use: it may carry an error, hold no bundle or have
// been released meanwhile. All three are ruled out before the bundle is dereferenced.
bool BundleLoadFailed(const AssetBundleLoader& loader) {
  return loader.IsError() || loader.Bundle() == nullptr || loader.IsReadyDisposed();
}

}  // namespace

LoaderDelgate BridgeToAssetCallback(const AssetFileBridgeDelegate& callback) {
  if (!callback) return {};
  // The callback is captured by copy, since the caller's reference may be gone when an
  // asynchronous load finishes.
  return [callback](bool isOk, const LoaderResult& result) { callback(isOk, result.Object()); };
}

std::shared_ptr<AssetFileLoader> AssetFileLoader::Load(const std::string& path,
                                                       const AssetFileBridgeDelegate& callback,
                                                       LoaderMode mode) {
  // Init reads slot 0 as the mode and slot 1 as the bundle-only flag, so the order here must
  // match.
  const std::array<std::any, 2> args{mode, false};
  BundleUrlScratch url;
  return AutoNew<AssetFileLoader>(url.Of(path), BridgeToAssetCallback(callback), false, args);
}

std::shared_ptr<AssetFileLoader> AssetFileLoader::LoadAssetBundle(const std::string& path) {
  const std::array<std::any, 2> args{LoaderMode::Sync, true};
  BundleUrlScratch url;
  return AutoNew<AssetFileLoader>(url.Of(path), {}, false, args);
}

std::shared_ptr<AssetFileLoader> AssetFileLoader::LoadAssetBundleAsync(const std::string& path) {
  const std::array<std::any, 2> args{LoaderMode::Async, true};
  BundleUrlScratch url;
  return AutoNew<AssetFileLoader>(url.Of(path), {}, false, args);
}

engine::Object* AssetFileLoader::Asset() const {
  return ResultObject().Object();
}

engine::AssetBundle* AssetFileLoader::AssetBundle() const {
  return bundleLoader_ ? bundleLoader_->Bundle() : nullptr;
}

float AssetFileLoader::Progress() const {
  return bundleLoader_ ? bundleLoader_->Progress() : 0.0F;
}

bool AssetFileLoader::IsLoadingWorkerBusy() {
  return loadingWorkerBusy_;
}

void AssetFileLoader::ResetStatics() {
  loadingWorkerBusy_ = false;
}

void AssetFileLoader::BaseInit(const std::string& url, LoaderInitArgs args) {
  AbstractResourceLoader::Init(url, args);
}

void AssetFileLoader::Init(const std::string& url, LoaderInitArgs args) {
  AbstractResourceLoader::Init(url, args);
  const LoaderMode mode = InitArg<LoaderMode>(args, 0, LoaderMode::Async);
  const bool bundleOnly = InitArg<bool>(args, 1, false);
  // The routine receives a shared pointer of its own, which keeps the loader alive while the
  // coroutine is suspended, even if the other holders let go.
  KResourceModule::StartLoaderRoutine(
      LoadRoutine(std::static_pointer_cast<AssetFileLoader>(shared_from_this()), mode, bundleOnly));
}

void AssetFileLoader::ReleaseBundleLoader() {
  // The member is emptied before Release runs, so a second call, or one made from within Release,
  // finds nothing left to give back.
  std::shared_ptr<AssetBundleLoader> held = std::move(bundleLoader_);
  bundleLoader_.reset();
  if (held) held->Release();
}

bool AssetFileLoader::GaveUpWhenReleased() {
  if (!IsReadyDisposed()) return false;
  ReleaseBundleLoader();
  OnFinish(nullptr);
  return true;
}

engine::Routine AssetFileLoader::LoadRoutine(std::shared_ptr<AssetFileLoader> self, LoaderMode mode,
                                             bool bundleOnly) {
  const std::string path = self->Url();
  const float startTime = engine::Time::RealtimeSinceStartup();
  // Kept on the loader because DoDispose later has to know which source the asset came from.
  self->isLoadAssetBundle_ =
      EngineConfigs::GetConfigInt(engine_config_keys::kCorvaneSection, "IsLoadAssetBundle", 1) != 0;

  // One asynchronous load at a time; a loader released meanwhile gives up.
  const bool async = mode == LoaderMode::Async;
  if (async) {
    while (loadingWorkerBusy_) {
      auto wait = engine::Yield::NextFrame();
      co_yield std::move(wait);
    }
  }
  if (self->GaveUpWhenReleased()) co_return;
  // No yield lies between the end of the wait and this line, so two waiting routines cannot both
  // see the flag clear and take it.
  if (async) loadingWorkerBusy_ = true;

  if (BundleAssetNames::IsEditorLoadAsset()) {
    Log::Error("[AssetFileLoader]The editor's raw-asset mode is not provided by this build: {0}",
               path);
    self->OnFinish(nullptr);
    co_return;
  }

  engine::Object* asset = nullptr;
  bool isSceneMarker = false;
  if (self->isLoadAssetBundle_) {
    self->bundleLoader_ = AssetBundleLoader::Load(path, {}, mode);
    if (AppDefine::LogRes > 1 && self->bundleLoader_->IsCompleted()) {
      engine::Debug::LogWarning(Format("-- already bundle loaded {0} Bundle:{1} loaderMode:{2}\n",
                                       path, self->bundleLoader_->Bundle() != nullptr,
                                       static_cast<int32_t>(mode)));
    }
    // A bundle that is already complete skips the loop and costs no frame. Release is tested after
    // each resumption, as other code ran in between.
    while (!self->bundleLoader_->IsCompleted()) {
      auto wait = engine::Yield::NextFrame();
      co_yield std::move(wait);
      if (self->GaveUpWhenReleased()) co_return;
    }
    if (BundleLoadFailed(*self->bundleLoader_)) {
      Log::Error("[AssetFileLoader]Load BundleLoader Failed(Error) when Finished: {0}", path);
      self->ReleaseBundleLoader();
      self->OnFinish(nullptr);
      co_return;
    }

    engine::AssetBundle* bundle = self->bundleLoader_->Bundle();
    const std::string assetName = BundleAssetNames::AssetNameOf(self->Url());
    // Copied before the yield below, so the error text does not have to touch the bundle
    // afterwards.
    const std::string bundleName = bundle->GetName();
    if (bundle->HoldsScenes()) {
      // A scene bundle has no asset to take out, so the module component stands in as a non-null
      // result. The marker flag keeps it out of the AssetLoaded report further down.
      asset = KResourceModule::Instance();
      isSceneMarker = true;
    } else if (async) {
      const std::shared_ptr<engine::AssetBundleRequest> request = bundle->LoadAssetAsync(assetName);
      auto wait = engine::Yield::Until(request);
      co_yield std::move(wait);
      // A bundle-only load has waited for the request too, but leaves its asset unread and logs
      // nothing about it.
      if (!bundleOnly) {
        asset = request->Asset();
        if (!asset) {
          engine::Debug::LogError("LoadAssetAysnc failed, " + bundleName + " | name:" + assetName +
                                  "\n");
        } else if (self->bundleLoader_) {
          // The bundle loader may have been given back while the routine was suspended, hence the
          // test before this push; the synchronous branch has no yield at that point and does
          // without it.
          self->bundleLoader_->PushLoadedAsset(asset);
        }
      }
    } else if (!bundleOnly) {
      asset = bundle->LoadAsset(assetName);
      if (!asset) {
        engine::Debug::LogWarning("LoadAsset failed, " + bundleName + " | name:" + assetName +
                                  "\n");
      } else {
        self->bundleLoader_->PushLoadedAsset(asset);
      }
    }
    KResourceModule::LogLoadTime("AssetFileBridge", path, startTime);
    if (!bundleOnly && !asset) Log::Error("Asset is NULL: {0}", path);
  } else {
    // The url still carries the appended bundle extension, which the resources folder does not
    // use: with ".bytes" as the extension, "ui/bg.png.bytes" is looked up as "ui/bg.png".
    asset = engine::Resources::Load(BundleAssetNames::WithoutLastExtension(path));
    if (!asset) Log::Error("Asset is NULL(from Resources Folder): {0}", path);
  }

  if (asset && !isSceneMarker && !dynamic_cast<engine::SpriteAtlas*>(asset)) {
    LoaderDiagnostics::AssetLoaded(asset->TypeName(), path, asset);
  }

  // A bundle-only load finishes with null even for a scene bundle, where asset was set to the
  // marker above.
  self->OnFinish(bundleOnly ? nullptr : asset);
  // Disposed by its own callbacks or before it completed (no DoDispose ran then): the bundle
  // loader it still holds is given back here.
  if (self->IsDisposedFinished()) self->ReleaseBundleLoader();
}

void AssetFileLoader::OnFinish(const LoaderResult& result) {
  // Cleared before the base class finishes the loader, so an asynchronous load started from a
  // callback does not have to wait for this one.
  loadingWorkerBusy_ = false;
  AbstractResourceLoader::OnFinish(result);
}

void AssetFileLoader::DoDispose() {
  ReleaseBundleLoader();
  if (!isLoadAssetBundle_) {
    // Only an asset from the resources folder is unloaded directly. For one from a bundle, giving
    // back the bundle loader is all that happens here.
    if (engine::Object* asset = Asset()) engine::Resources::UnloadAsset(asset);
  }
}

}  // namespace orvessa
