#pragma once

#include <memory>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Object.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace orvessa {

class AssetFileLoader;

// The common part of the loaders that bring one asset through an asset-file loader and hand
// it on with a typed callback (audio, font, texture, sprite): Init starts the asset-file load,
// the loader finishes with its asset, follows its progress and releases it when disposed.
class ORVESSA_INTERNAL AssetBridgeLoader : public AbstractResourceLoader {
 public:
  ORVESSA_PROPERTY float Progress() const override;

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;
  void DoDispose() override;
  // The asset-file load is over: finishes with the asset (null when it failed).
  virtual void OnAssetLoaded(bool isOk, engine::Object* asset);

  std::shared_ptr<AssetFileLoader> AssetFileBridge;
};

}  // namespace orvessa
