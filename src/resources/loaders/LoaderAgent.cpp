/*
 * Holds shared pointers to loaders until the component is destroyed, then calls Release for each
 * entry held. Sprites are kept apart from the loaders, purely for GetSprite.
 */
#include "resources/loaders/LoaderAgent.h"

#include "core/helper/Log.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

const engine::TypeInfo& LoaderAgent::StaticType() {
  static const engine::TypeInfo type("LoaderAgent", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<LoaderAgent>(); });
  return type;
}

void LoaderAgent::Add(const std::shared_ptr<AssetFileLoader>& loader,
                      const std::vector<engine::Sprite*>& sprites) {
  // A null loader is logged and not kept, but the sprites are still replaced.
  Push(loader);
  sprites_.clear();
  for (engine::Sprite* sprite : sprites) sprites_.emplace_back(sprite);
}

void LoaderAgent::Add(const std::shared_ptr<AssetFileLoader>& loader) {
  // The empty list clears the sprites kept earlier; Push alone leaves them as they are.
  Add(loader, {});
}

void LoaderAgent::Push(const std::shared_ptr<AssetFileLoader>& loader) {
  if (!loader) {
    Log::Error("[LoaderAgent]No loader to keep on {0}", GetName());
    return;
  }
  // Duplicates are not filtered: a loader pushed twice counts as 2 and gets two Release calls.
  loaders_.push_back(loader);
  loaderNum_ = static_cast<int32_t>(loaders_.size());
}

engine::Sprite* LoaderAgent::GetSprite(const std::string& name) const {
  if (sprites_.empty()) return nullptr;
  if (name.empty()) return sprites_.front().Get();
  for (const engine::Ref<engine::Sprite>& sprite : sprites_) {
    // The reference is tested first, so an empty entry is skipped instead of being asked for its
    // name.
    if (sprite && sprite->GetName() == name) return sprite.Get();
  }
  return nullptr;
}

void LoaderAgent::OnDestroy() {
  if (KResourceModule::ApplicationIsQuitting) return;
  // Releasing from a local list means that code reached from Release finds the agent already empty
  // and cannot disturb the loop.
  std::vector<std::shared_ptr<AssetFileLoader>> held = std::move(loaders_);
  loaders_.clear();
  loaderNum_ = 0;
  for (const std::shared_ptr<AssetFileLoader>& loader : held) loader->Release();
}

}  // namespace orvessa
