#include "resources/loaders/HotBytesLoader.h"

#include <array>
#include <utility>

#include "core/helper/Helper.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/PackageReader.h"
#include "platform/http/Download.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/KWWWLoader.h"

namespace orvessa {

namespace {

using PathType = KResourceModule::GetResourceFullPathType;

const char* PathTypeName(PathType type) {
  switch (type) {
    case PathType::InApp:
      return "InApp";
    case PathType::InDocument:
      return "InDocument";
    case PathType::Invalid:
      break;
  }
  return "Invalid";
}

void ReportNotFound(const std::string& url) {
  if (engine::Application::IsDebugBuild()) Log::Error("[HotBytesLoader]Error Path: {0}", url);
}

SharedBytes Share(std::optional<Bytes> bytes) {
  if (!bytes) return nullptr;
  return std::make_shared<const Bytes>(std::move(*bytes));
}

}  // namespace

std::shared_ptr<HotBytesLoader> HotBytesLoader::Load(const std::string& path, LoaderMode mode) {
  const std::array<std::any, 1> args{mode};
  std::shared_ptr<HotBytesLoader> loader = AutoNew<HotBytesLoader>(path, {}, false, args);
  // A synchronous caller reads the bytes as soon as the call returns. When it is handed the
  // shared loader of an asynchronous read still in flight, the file is read now and the
  // loader completes with it for every holder; the download ends unheard.
  if (mode == LoaderMode::Sync && !loader->IsCompleted()) loader->FinishWith(LoadSync(path));
  return loader;
}

SharedBytes HotBytesLoader::LoadSync(const std::string& url) {
  std::string fullPath;
  const PathType found = KResourceModule::GetResourceFullPath(url, false, fullPath, true);
  if (AppDefine::LogRes > 1) {
    engine::Debug::Log(Format("{0}-- load hotBytes {1} file:{2}\n", Helper::Tick1(),
                              PathTypeName(found), fullPath));
  }
  switch (found) {
    case PathType::InApp:
      if (engine::Application::IsEditor()) {
        return Share(
            KResourceModule::ReadAllBytes(KResourceModule::ProductPathWithoutFileProtocol() + url));
      }
      return Share(KResourceModule::LoadSyncFromStreamingAssets(url));
    case PathType::InDocument:
      return Share(KResourceModule::ReadAllBytes(fullPath));
    case PathType::Invalid:
      break;
  }
  ReportNotFound(url);
  return nullptr;
}

void HotBytesLoader::Init(const std::string& url, LoaderInitArgs args) {
  AbstractResourceLoader::Init(url, args);
  loaderMode_ = InitArg<LoaderMode>(args, 0, LoaderMode::Async);
  if (loaderMode_ == LoaderMode::Sync) {
    FinishWith(LoadSync(url));
    return;
  }
  const PathType found = KResourceModule::GetResourceFullPath(url, true, fullUrl_, true);
  if (found == PathType::Invalid) {
    ReportNotFound(url);
    FinishWith(nullptr);
    return;
  }
  if (AppDefine::LogRes > 0) Log::Info("-- Load use www {0}\n    {1}", url, fullUrl_);
  // The shipped copy inside a mobile package is read at once through the package reader.
  if (found == PathType::InApp && !engine::Application::IsEditor() &&
      engine::PackageReader::IsEnabled()) {
    FinishWith(Share(KResourceModule::LoadSyncFromStreamingAssets(url)));
    return;
  }
  wwwLoader_ = KWWWLoader::Load(fullUrl_);
  KResourceModule::StartLoaderRoutine(
      DownloadRoutine(std::static_pointer_cast<HotBytesLoader>(shared_from_this())));
}

engine::Routine HotBytesLoader::DownloadRoutine(std::shared_ptr<HotBytesLoader> self) {
  const std::shared_ptr<KWWWLoader> www = self->wwwLoader_;
  // A synchronous request may have completed the loader while the download ran.
  while (!www->IsCompleted() && !self->IsCompleted()) {
    self->SetProgress(www->Progress());
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  if (!self->IsCompleted()) {
    const std::shared_ptr<engine::http::Download> download = www->ResultObject().AsDownload();
    if (www->IsError() || !download || www->IsReadyDisposed()) {
      Log::Error("[HotBytesLoader]Error Load WWW: {0}", self->Url());
      self->FinishWith(nullptr);
    } else {
      self->FinishWith(std::make_shared<const orvessa::Bytes>(download->Bytes()));
    }
  }
  // Disposed before it completed: no DoDispose runs, so the download loader is given back here.
  if (self->IsDisposedFinished() && self->wwwLoader_) {
    self->wwwLoader_->Release();
    self->wwwLoader_.reset();
  }
}

void HotBytesLoader::FinishWith(SharedBytes bytes) {
  bytes_ = std::move(bytes);
  OnFinish(bytes_);
}

void HotBytesLoader::DoDispose() {
  if (wwwLoader_) {
    wwwLoader_->Release();
    wwwLoader_.reset();
  }
}

}  // namespace orvessa
