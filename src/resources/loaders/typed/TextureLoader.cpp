#include "resources/loaders/typed/TextureLoader.h"

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/render/Texture2D.h"

namespace orvessa {

std::shared_ptr<TextureLoader> TextureLoader::Load(const std::string& path,
                                                   const TextureCallback& callback) {
  LoaderDelgate delegate;
  if (callback) {
    delegate = [callback](bool isOk, const LoaderResult& result) {
      callback(isOk, result.ObjectAs<engine::Texture>());
    };
  }
  return AutoNew<TextureLoader>(path, delegate);
}

void TextureLoader::Init(const std::string& url, LoaderInitArgs args) {
  Path = url;
  AssetBridgeLoader::Init(url, args);
}

void TextureLoader::OnAssetLoaded(bool isOk, engine::Object* asset) {
  if (!isOk) Log::Error("[TextureLoader:OnAssetLoaded]Is not OK: {0}", Url());
  if (isOk) {
    if (const auto* texture = dynamic_cast<const engine::Texture*>(asset)) {
      const auto* texture2D = dynamic_cast<const engine::Texture2D*>(texture);
      const int width = texture->GetWidth();
      const int height = texture->GetHeight();
      SetDesc(Format("{0}*{1}-{2}-{3}", width, height, width * height,
                     texture2D ? texture2D->GetFormat() : std::string()));
    }
  }
  OnFinish(asset);
}

}  // namespace orvessa
