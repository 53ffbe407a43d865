/*
 * Ties an atlas reference to the life of the object carrying the sprite. The first tick looks up
 * the tag by the sprite's name and references it for this scene object; destroying releases the
 * same tag for the same object.
 */
#include "sprites/PrefabAtlasRecoder.h"

#include <memory>
#include <utility>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "sprites/SpriteResourceMgr.h"
#include "ui/components/PrefabUIContainer.h"

namespace orvessa {

const engine::TypeInfo& PrefabAtlasRecoder::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("PrefabAtlasRecoder", &SpawnBehaviour::StaticType(),
                          [] { return std::make_unique<PrefabAtlasRecoder>(); });
    info.AddField(engine::MakeField("sprite", &PrefabAtlasRecoder::sprite));
    return info;
  }();
  return type;
}

void PrefabAtlasRecoder::OnStart() {
  if (!sprite) return;
  SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
  if (!sprites) return;
  atlasTag = sprites->GetAtlasTag(sprite->GetName());
  if (!atlasTag.empty()) {
    // A private copy is kept because atlasTag is public and may be rewritten before the object is
    // destroyed.
    referencedTag_ = atlasTag;
    sprites->RefTag(referencedTag_, GetSceneObject());
  }
  if (const engine::Transform* parent = GetTransform()->GetParent()) {
    if (auto* container = parent->GetSceneObject()->GetComponent<PrefabUIContainer>()) {
      container->isCleanOnDisable = true;
    }
  }
}

void PrefabAtlasRecoder::OnDestroy() {
  // The tag is emptied as it is taken, so a repeated call would release nothing.
  const std::string released = std::exchange(referencedTag_, std::string());
  SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
  if (!released.empty() && sprites) sprites->UnrefTag(released, GetSceneObject());
}

}  // namespace orvessa
