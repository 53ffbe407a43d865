#include "resources/loaders/typed/SpriteLoader.h"

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Texture2D.h"

namespace orvessa {

std::shared_ptr<SpriteLoader> SpriteLoader::Load(const std::string& path,
                                                 const SpriteCallback& callback) {
  LoaderDelgate delegate;
  if (callback) {
    delegate = [callback](bool isOk, const LoaderResult& result) {
      engine::Texture2D* texture = result.ObjectAs<engine::Texture2D>();
      engine::Sprite* sprite = nullptr;
      if (texture) {
        const engine::Rect rect(0.0F, 0.0F, static_cast<float>(texture->GetWidth()),
                                static_cast<float>(texture->GetHeight()));
        sprite = engine::Sprite::Create(texture, rect, engine::Vector2(0.5F, 0.5F));
      }
      callback(isOk, sprite);
    };
  }
  return AutoNew<SpriteLoader>(path, delegate);
}

engine::Sprite* SpriteLoader::Asset() const {
  return ResultObject().ObjectAs<engine::Sprite>();
}

void SpriteLoader::Init(const std::string& url, LoaderInitArgs args) {
  Path = url;
  AssetBridgeLoader::Init(url, args);
}

}  // namespace orvessa
