#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/render/AudioClip.h"
#include "resources/loaders/typed/AssetBridgeLoader.h"

namespace orvessa {

// An audio clip through an asset-file loader; callbacks get the clip, or none when the load failed
// or gave another kind of asset.
class AudioLoader : public AssetBridgeLoader {
  ORVESSA_RESOURCE_LOADER(AudioLoader)

 public:
  using AudioClipCallback = std::function<void(bool isOk, engine::AudioClip* asset)>;

  static std::shared_ptr<AudioLoader> Load(const std::string& url,
                                           const AudioClipCallback& callback);
};

}  // namespace orvessa
