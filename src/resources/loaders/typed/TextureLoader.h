#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/render/Texture.h"
#include "resources/loaders/typed/AssetBridgeLoader.h"

namespace orvessa {

// A texture through an asset-file loader; callbacks get the texture, or none when the load
// failed or gave another kind of asset. A loaded texture describes itself in Desc as
// "<width>*<height>-<pixels>-<format>".
class TextureLoader : public AssetBridgeLoader {
  ORVESSA_RESOURCE_LOADER(TextureLoader)

 public:
  using TextureCallback = std::function<void(bool isOk, engine::Texture* texture)>;

  static std::shared_ptr<TextureLoader> Load(const std::string& path,
                                             const TextureCallback& callback);

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;
  void OnAssetLoaded(bool isOk, engine::Object* asset) override;

  std::string Path;
};

}  // namespace orvessa
