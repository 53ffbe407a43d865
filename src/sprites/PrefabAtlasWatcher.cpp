/*
 * Delays setting an image's sprite until its atlas is loaded. SetTargetAtlas stores the request
 * and raises the pending flag, and each tick polls the sprite manager until the atlas is there.
 * The sprite is then looked up by name and put on the image, if both still exist.
 */
#include "sprites/PrefabAtlasWatcher.h"

#include <memory>

#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "sprites/SpriteResourceMgr.h"

namespace orvessa {

const engine::TypeInfo& PrefabAtlasWatcher::StaticType() {
  static const engine::TypeInfo type("PrefabAtlasWatcher", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PrefabAtlasWatcher>(); });
  return type;
}

void PrefabAtlasWatcher::SetTargetAtlas(engine::ui::Image* img, const std::string& atag,
                                        const std::string& sprite) {
  // All three parts of the request are overwritten together, so a tick cannot pair the new sprite
  // name with an earlier image or tag.
  target = engine::Ref<engine::ui::Image>(img);
  atlasTag = atag;
  spriteName = sprite;
  watting = true;
}

void PrefabAtlasWatcher::OnTick() {
  if (!watting) return;
  const SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
  // Without a manager the request stays pending and is looked at again on the next tick.
  if (!sprites || !sprites->IsAtlasLoadedByTag(atlasTag)) return;
  // Cleared before the lookups, so a missing sprite or image gives one warning instead of one on
  // every tick.
  watting = false;
  engine::Sprite* sprite = sprites->GetSprite(spriteName, false);
  if (!sprite) {
    engine::Debug::LogWarning("PrefabAtlasWatcher setSprite failed, target sprite not found " +
                              spriteName + "\n");
    return;
  }
  engine::ui::Image* image = target.Get();
  if (!image) {
    // The image went while its atlas loaded: nothing to show the sprite on.
    engine::Debug::LogWarning("PrefabAtlasWatcher setSprite failed, the target image is gone, " +
                              spriteName + "\n");
    return;
  }
  image->SetSprite(engine::Ref<engine::Sprite>(sprite));
  if (AppDefine::AtlasLog > 1) {
    engine::Debug::LogWarning("PrefabAtlasWatcher setSprite ok, target " +
                              image->GetSceneObject()->GetName() + " -- " + spriteName + "\n");
  }
}

}  // namespace orvessa
