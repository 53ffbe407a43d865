#pragma once

#include <memory>
#include <string>
#include "core/Internal.h"

#include "platform/engine/core/Object.h"
#include "platform/engine/routine/Routine.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"

namespace orvessa {

// Hands out a private instantiated copy of an asset (window templates): the asset is loaded
// through an asset-file loader, and the loader's result is a new instance of it. Callers that
// ask again for the url while the instance lives get the same instance; once it has been
// destroyed, the next request makes a new instance a frame later.
class StaticAssetLoader : public AbstractResourceLoader {
  ORVESSA_RESOURCE_LOADER(StaticAssetLoader)

 public:
  // The callback receives the instantiated copy.
  static std::shared_ptr<StaticAssetLoader> Load(const std::string& url,
                                                 const AssetFileBridgeDelegate& callback,
                                                 LoaderMode mode);

  // The instantiated copy, or null.
  ORVESSA_PROPERTY engine::Object* TheAsset() const;
  // The asset-file loader's progress.
  ORVESSA_PROPERTY float Progress() const override;

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;
  void ReInit() override;
  void OnFinish(const LoaderResult& result) override;
  void DoDispose() override;

 private:
  static engine::Routine FinishAgainRoutine(std::shared_ptr<StaticAssetLoader> self);

  std::shared_ptr<AssetFileLoader> assetFileLoader_;
};

}  // namespace orvessa
