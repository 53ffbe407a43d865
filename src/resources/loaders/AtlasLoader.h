#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/routine/Routine.h"
#include "resources/loaders/AssetFileLoader.h"

namespace orvessa {

// Loads a sprite atlas built into a bundle of its own and, when loading asynchronously, waits
// until every sprite of it can be bound before it reports. Atlas loaders are never shared nor
// counted: every request makes a new one and callers do not release it (the sprite manager
// caches the atlases itself). The bundle loader is given back once the atlas is loaded.
class AtlasLoader : public AssetFileLoader {
  ORVESSA_RESOURCE_LOADER(AtlasLoader)

 public:
  static std::shared_ptr<AtlasLoader> LoadAtlas(const std::string& path,
                                                const AssetFileBridgeDelegate& callback,
                                                LoaderMode mode);

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override;

 private:
  static engine::Routine AtlasRoutine(std::shared_ptr<AtlasLoader> self, LoaderMode mode);
};

template <>
struct UnsharedLoader<AtlasLoader> : std::true_type {};

}  // namespace orvessa
