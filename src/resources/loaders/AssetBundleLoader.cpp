#include "resources/loaders/AssetBundleLoader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/helper/Debuger.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "resources/loaders/HotBytesLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/NormalBundleLoader.h"

namespace orvessa {

namespace {

constexpr const char* kManifestAssetName = "AssetBundleManifest";

// Waits a frame at a time while the loader has not completed.
template <class Loader>
bool StillLoading(const std::shared_ptr<Loader>& loader) {
  return loader && !loader->IsCompleted();
}

}  // namespace

std::shared_ptr<AssetBundleLoader> AssetBundleLoader::Load(const std::string& url,
                                                           const LoaderDelgate& callback,
                                                           LoaderMode mode) {
  const std::array<std::any, 1> args{mode};
  return AutoNew<AssetBundleLoader>(engine::ascii::ToLower(url), callback, false, args);
}

void AssetBundleLoader::PreLoadManifest(bool isForce) {
  if (hasPreloadAssetBundleManifest_ && !isForce) return;
  if (engine::AssetBundleManifest* manifest = assetBundleManifest_.Get()) {
    engine::DestroyImmediate(manifest);
  }
  if (engine::AssetBundle* bundle = mainAssetBundle_.Get()) bundle->Unload(true);
  mainAssetBundle_ = nullptr;
  assetBundleManifest_ = nullptr;
  hasPreloadAssetBundleManifest_ = true;

  const std::string url =
      KResourceModule::BundlesPathRelative() + KResourceModule::GetBuildPlatformName();
  SharedBytes bytes;
  if (isForce) {
    // A forced reload reads the file afresh through the search order: the byte loader of the
    // last load may still wait for its disposal, and would hand back the old bytes.
    bytes = HotBytesLoader::LoadSync(url);
  } else {
    // Released at once, so the bytes are not kept beyond the manifest bundle.
    const auto bytesLoader = HotBytesLoader::Load(url, LoaderMode::Sync);
    bytes = bytesLoader->Bytes();
    bytesLoader->Release();
  }
  if (bytes) {
    mainAssetBundle_ = engine::AssetBundle::LoadFromMemory(*bytes);
    if (engine::AssetBundle* bundle = mainAssetBundle_.Get()) {
      assetBundleManifest_ = bundle->LoadAsset<engine::AssetBundleManifest>(kManifestAssetName);
    }
  }
  Debuger::Assert(mainAssetBundle_.Get() != nullptr, "manifest bundle not loaded: {0}", url);
  Debuger::Assert(assetBundleManifest_.Get() != nullptr, "manifest not found in bundle: {0}", url);
}

engine::AssetBundle* AssetBundleLoader::Bundle() const {
  return ResultObject().ObjectAs<engine::AssetBundle>();
}

void AssetBundleLoader::PushLoadedAsset(engine::Object* asset) {
  if (asset == nullptr || dynamic_cast<engine::SpriteAtlas*>(asset) != nullptr) return;
  loadedAssets_.emplace_back(asset);
}

float AssetBundleLoader::Progress() const {
  if (IsCompleted()) return AbstractResourceLoader::Progress();
  // Each dependency and the bundle file count as one step.
  const auto steps = static_cast<float>(depLoaders_.size() + 1);
  float done = 0.0F;
  for (const auto& dependency : depLoaders_) {
    if (dependency) done += dependency->IsCompleted() ? 1.0F : dependency->Progress();
  }
  if (bdLoader_) done += bdLoader_->Progress();
  return done / steps;
}

void AssetBundleLoader::Release() {
  if (engine::Application::IsEditor() && Url().find("Arial") != std::string::npos) {
    Log::Error("要释放Arial字体！！错啦！！builtinextra:{0}", Url());
  }
  AbstractResourceLoader::Release();
}

std::string AssetBundleLoader::ToString() const {
  return Format("AssetBundleLoader[{0}/{1}]", currentId_, RefCount());
}

void AssetBundleLoader::ResetStatics() {
  if (engine::AssetBundle* bundle = mainAssetBundle_.Get()) bundle->Unload(true);
  mainAssetBundle_ = nullptr;
  assetBundleManifest_ = nullptr;
  hasPreloadAssetBundleManifest_ = false;
  instance_ = 0;
}

void AssetBundleLoader::Init(const std::string& url, LoaderInitArgs args) {
  try {
    PreLoadManifest(false);
  } catch (const AssertFailedException&) {
    // Logged by the assertion. Raised out of here it would leave this loader in its table
    // never started, answering every later request for the url with a load that never ends;
    // instead the bundle loads without dependencies.
  }
  AbstractResourceLoader::Init(url, args);
  loaderMode_ = InitArg<LoaderMode>(args, 0, LoaderMode::Async);
  relativeResourceUrl_ = url;
  KResourceModule::LogRequest("AssetBundle", url);
  KResourceModule::StartLoaderRoutine(
      LoadRoutine(std::static_pointer_cast<AssetBundleLoader>(shared_from_this())));
}

std::vector<std::string> AssetBundleLoader::DependenciesOf(const std::string& name) {
  std::vector<std::string> dependencies;
  engine::AssetBundleManifest* manifest = assetBundleManifest_.Get();
  if (manifest == nullptr) return dependencies;
  for (std::string& dependency : manifest->GetAllDependencies(name)) {
    // A dependency that needs this bundle in turn would wait for it while it waits for the
    // dependency, and each would hold the other for ever.
    const std::vector<std::string> back = manifest->GetAllDependencies(dependency);
    if (std::find(back.begin(), back.end(), name) != back.end()) {
      Log::Error(
          "[AssetBundleLoader]Dependency cycle: {0} and {1} need each other; {1} is not "
          "opened for {0}",
          name, dependency);
      continue;
    }
    dependencies.push_back(std::move(dependency));
  }
  return dependencies;
}

engine::Routine AssetBundleLoader::LoadRoutine(std::shared_ptr<AssetBundleLoader> self) {
  const std::string name = engine::ascii::ToLower(self->relativeResourceUrl_);
  const std::vector<std::string> dependencies = DependenciesOf(name);
  self->depLoaders_.assign(dependencies.size(), nullptr);

  for (size_t i = 0; i < dependencies.size() && !self->IsDisposedFinished(); ++i) {
    self->depLoaders_[i] = Load(dependencies[i], {}, self->loaderMode_);
    while (StillLoading(self->depLoaders_[i])) {
      auto frame = engine::Yield::NextFrame();
      co_yield std::move(frame);
    }
  }

  if (!self->IsDisposedFinished()) {
    self->bdLoader_ =
        NormalBundleLoader::Load(KResourceModule::BundlesPathRelative() + name, self->loaderMode_);
    while (StillLoading(self->bdLoader_)) {
      auto frame = engine::Yield::NextFrame();
      co_yield std::move(frame);
    }
  }

  engine::AssetBundle* bundle = self->bdLoader_ ? self->bdLoader_->Bundle() : nullptr;
  self->SetProgress(1.0F);
  self->OnFinish(bundle);
  // Disposed before it completed: its disposal ran no DoDispose, so what the routine obtained
  // is given back here.
  if (self->IsDisposedFinished()) self->ReleaseHeld();
}

void AssetBundleLoader::DoDispose() {
  ReleaseHeld();
}

void AssetBundleLoader::ReleaseHeld() {
  if (bdLoader_) {
    bdLoader_->Release();
    bdLoader_.reset();
  }
  for (const auto& dependency : depLoaders_) {
    if (dependency) dependency->Release();
  }
  depLoaders_.clear();
  for (const engine::Ref<engine::Object>& asset : loadedAssets_) {
    if (engine::Object* object = asset.Get()) engine::DestroyImmediate(object);
  }
  loadedAssets_.clear();
}

}  // namespace orvessa
