#pragma once

#include <memory>
#include <string>
#include "core/Internal.h"

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace orvessa {

// Opens one bundle file, synchronously or asynchronously, from wherever the resource module's
// search order finds it (the hot-update copy first). The bundle's bytes are opened as they
// are stored. Disposal unloads the bundle but keeps the objects already loaded from it (their
// holders own them). Its result is the engine bundle, or null when the file is missing or is
// no bundle.
class NormalBundleLoader : public AbstractResourceLoader {
  ORVESSA_RESOURCE_LOADER(NormalBundleLoader)

 public:
  // The shared loader of the bundle file at `path` (a url below the resource roots).
  static std::shared_ptr<NormalBundleLoader> Load(const std::string& path, LoaderMode mode);
  // Opens the bundle at `url` at once, without a loader; null when it is missing or broken.
  static engine::AssetBundle* LoadSync(const std::string& url);

  // The open bundle, null until opened, on failure and once disposed.
  ORVESSA_PROPERTY engine::AssetBundle* Bundle() const;
  ORVESSA_PROPERTY LoaderMode Mode() const { return loaderMode_; }

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;
  void DoDispose() override;

 private:
  static engine::Routine OpenRoutine(std::shared_ptr<NormalBundleLoader> self,
                                     std::shared_ptr<engine::BundleOpenRequest> request);
  // Records the outcome and completes.
  void OpenedWith(engine::AssetBundle* bundle);

  engine::Ref<engine::AssetBundle> bundle_;
  LoaderMode loaderMode_ = LoaderMode::Async;
};

}  // namespace orvessa
