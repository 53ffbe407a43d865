#include "resources/loaders/typed/AssetBridgeLoader.h"

#include "resources/loaders/AssetFileLoader.h"

namespace orvessa {

float AssetBridgeLoader::Progress() const {
  return AssetFileBridge ? AssetFileBridge->Progress() : AbstractResourceLoader::Progress();
}

void AssetBridgeLoader::Init(const std::string& url, LoaderInitArgs args) {
  AbstractResourceLoader::Init(url, args);
  // The asset-file loader may answer inside Load (its asset was loaded already); the weak
  // handle keeps a disposed bridge from being finished by a late answer.
  std::weak_ptr<AbstractResourceLoader> weak = weak_from_this();
  AssetFileBridge = AssetFileLoader::Load(
      url,
      [weak](bool isOk, engine::Object* asset) {
        if (auto self = weak.lock())
          static_cast<AssetBridgeLoader&>(*self).OnAssetLoaded(isOk, asset);
      },
      LoaderMode::Async);
}

void AssetBridgeLoader::OnAssetLoaded(bool /*isOk*/, engine::Object* asset) {
  OnFinish(asset);
}

void AssetBridgeLoader::DoDispose() {
  if (AssetFileBridge) {
    AssetFileBridge->Release();
    AssetFileBridge.reset();
  }
}

}  // namespace orvessa
