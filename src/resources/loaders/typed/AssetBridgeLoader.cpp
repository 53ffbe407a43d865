#include "resources/loaders/typed/AssetBridgeLoader.h"

#include "resources/loaders/AssetFileLoader.h"

namespace orvessa {

float AssetBridgeLoader::Progress() const {
  return AssetFileBridge ? AssetFileBridge->Progress() : AbstractResourceLoader::Progress();
}

void AssetBridgeLoader::Init(const std::string& url, LoaderInitArgs args) {
  AbstractResourceLoader::Init(url, args);
  // The asset-file loader may answer inside Load (its asset was loaded already). The answer
  // holds the bridge until it comes. A bridge disposed before its asset arrived still
  // completes, so that every callback hears (false, null) once, and then gives the asset-file
  // loader back itself (the disposal of an unfinished loader frees nothing).
  auto self = std::static_pointer_cast<AssetBridgeLoader>(shared_from_this());
  AssetFileBridge = AssetFileLoader::Load(
      url,
      [self](bool isOk, engine::Object* asset) {
        self->OnAssetLoaded(isOk, asset);
        if (self->IsDisposedFinished()) self->DoDispose();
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
