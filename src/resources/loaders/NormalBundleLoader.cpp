#include "resources/loaders/NormalBundleLoader.h"

#include <array>
#include <utility>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/PackageReader.h"
#include "platform/engine/routine/Routine.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

namespace {

const char* ModeName(LoaderMode mode) {
  return mode == LoaderMode::Sync ? "Sync" : "Async";
}

// The search order's answer for a bundle url; the loader's own not-found line is a debug
// build's (the search order writes its own error in every build).
KResourceModule::GetResourceFullPathType Resolve(const std::string& url, std::string& fullPath) {
  const auto found = KResourceModule::GetResourceFullPath(url, false, fullPath, true);
  if (found == KResourceModule::GetResourceFullPathType::Invalid &&
      engine::Application::IsDebugBuild()) {
    Log::Error("[HotBytesLoader]Error Path: {0}", url);
  }
  return found;
}

}  // namespace

std::shared_ptr<NormalBundleLoader> NormalBundleLoader::Load(const std::string& path,
                                                             LoaderMode mode) {
  const std::array<std::any, 1> args{mode};
  return AutoNew<NormalBundleLoader>(path, {}, false, args);
}

engine::AssetBundle* NormalBundleLoader::LoadSync(const std::string& url) {
  std::string fullPath;
  const auto found = Resolve(url, fullPath);
  if (found == KResourceModule::GetResourceFullPathType::Invalid) return nullptr;
  if (AppDefine::LogRes > 2) engine::Debug::Log("-- LoadSync " + fullPath + "\n");
  if (found == KResourceModule::GetResourceFullPathType::InApp) {
    if (engine::Application::IsEditor()) {
      return engine::AssetBundle::LoadFromFile(KResourceModule::ProductPathWithoutFileProtocol() +
                                               url);
    }
    if (engine::PackageReader::IsEnabled()) return engine::PackageReader::LoadBundle(url);
  }
  return engine::AssetBundle::LoadFromFile(fullPath);
}

engine::AssetBundle* NormalBundleLoader::Bundle() const {
  return bundle_.Get();
}

void NormalBundleLoader::Init(const std::string& url, LoaderInitArgs args) {
  AbstractResourceLoader::Init(url, args);
  loaderMode_ = InitArg<LoaderMode>(args, 0, LoaderMode::Async);
  if (AppDefine::LogRes > 2) Log::Info("-- LoadBundle: {0} {1}\n", ModeName(loaderMode_), url);

  if (loaderMode_ == LoaderMode::Sync) {
    OpenedWith(LoadSync(url));
    return;
  }
  std::string fullPath;
  const auto found = Resolve(url, fullPath);
  if (found == KResourceModule::GetResourceFullPathType::Invalid) {
    OnFinish(nullptr);
    return;
  }
  // Released to nobody before it even started: nothing to open.
  if (IsReadyDisposed()) {
    OnFinish(nullptr);
    return;
  }
  // The shipped copy of a mobile package is read from inside the package by its relative url.
  const bool inPackage = found == KResourceModule::GetResourceFullPathType::InApp &&
                         engine::PackageReader::IsEnabled();
  auto request = inPackage ? engine::PackageReader::LoadBundleAsync(url)
                           : engine::AssetBundle::LoadFromFileAsync(fullPath);
  request->activateWhenLoaded = true;
  KResourceModule::StartLoaderRoutine(OpenRoutine(
      std::static_pointer_cast<NormalBundleLoader>(shared_from_this()), std::move(request)));
}

engine::Routine NormalBundleLoader::OpenRoutine(
    std::shared_ptr<NormalBundleLoader> self, std::shared_ptr<engine::BundleOpenRequest> request) {
  while (!request->IsDone()) {
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  auto settle = engine::Yield::Seconds(0.01F);
  co_yield std::move(settle);
  engine::AssetBundle* bundle = request->Bundle();
  if (bundle == nullptr) engine::Debug::LogError("assetBundle is NULL: " + self->Url() + "\n");
  self->OpenedWith(bundle);
}

void NormalBundleLoader::OpenedWith(engine::AssetBundle* bundle) {
  // Disposed while the file was opening: no DoDispose will ever run, so the bundle is closed
  // here, or its name would stay taken and the next open of the file would fail.
  if (IsDisposedFinished() && bundle != nullptr) {
    bundle->Unload(false);
    bundle = nullptr;
  }
  bundle_ = engine::Ref<engine::AssetBundle>(bundle);
  SetProgress(1.0F);
  OnFinish(bundle);
}

void NormalBundleLoader::DoDispose() {
  if (engine::AssetBundle* bundle = bundle_.Get()) bundle->Unload(false);
  bundle_ = engine::Ref<engine::AssetBundle>();
}

}  // namespace orvessa
