#pragma once

#include <functional>
#include <memory>
#include <string>
#include "core/Internal.h"

#include "platform/engine/render/Sprite.h"
#include "resources/loaders/typed/AssetBridgeLoader.h"

namespace orvessa {

// A sprite made from a texture loaded through an asset-file loader. The loader's result is
// the texture; every callback gets a sprite of its own over the whole texture (pivot at the
// centre), so callers never share a sprite. A result that is no 2D texture gives no sprite.
class SpriteLoader : public AssetBridgeLoader {
  ORVESSA_RESOURCE_LOADER(SpriteLoader)

 public:
  using SpriteCallback = std::function<void(bool isOk, engine::Sprite* sprite)>;

  static std::shared_ptr<SpriteLoader> Load(const std::string& path,
                                            const SpriteCallback& callback);

  // The result when it is a sprite, else none.
  ORVESSA_PROPERTY engine::Sprite* Asset() const;

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;

  std::string Path;
};

}  // namespace orvessa
