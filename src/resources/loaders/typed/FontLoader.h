#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/render/Font.h"
#include "resources/loaders/typed/AssetBridgeLoader.h"

namespace orvessa {

// A font through an asset-file loader; callbacks get the font, or none when the load failed or gave
// another kind of asset.
class FontLoader : public AssetBridgeLoader {
  ORVESSA_RESOURCE_LOADER(FontLoader)

 public:
  using FontCallback = std::function<void(bool isOk, engine::Font* asset)>;

  static std::shared_ptr<FontLoader> Load(const std::string& path, const FontCallback& callback);
};

}  // namespace orvessa
