#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "core/Internal.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"

namespace orvessa {

class AssetFileLoader;

// Ties asset-file loaders to the life of a scene object: the loaders it holds (and so their
// bundles) stay loaded until the object is destroyed, when each is released once. During
// application exit nothing is released. It can also keep the sprites of an atlas the object
// shows, for lookups by name.
class LoaderAgent : public engine::Behaviour {
  ENGINE_COMPONENT(LoaderAgent)

 public:
  // Keeps the loader, and the sprites (replacing those kept before; without sprites none are
  // kept from then on).
  void Add(const std::shared_ptr<AssetFileLoader>& loader,
           const std::vector<engine::Sprite*>& sprites);
  void Add(const std::shared_ptr<AssetFileLoader>& loader);
  // Keeps the loader.
  void Push(const std::shared_ptr<AssetFileLoader>& loader);
  // No sprites kept → null; an empty name → the first sprite; else the first sprite of that
  // name, or null.
  engine::Sprite* GetSprite(const std::string& name) const;
  // The number of loaders held.
  ORVESSA_PROPERTY int32_t loaderNum() const { return loaderNum_; }

 protected:
  void OnDestroy() override;

 private:
  std::vector<std::shared_ptr<AssetFileLoader>> loaders_;
  std::vector<engine::Ref<engine::Sprite>> sprites_;
  int32_t loaderNum_ = 0;
};

}  // namespace orvessa
