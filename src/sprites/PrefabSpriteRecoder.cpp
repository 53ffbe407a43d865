/*
 * Adds a started flag and a user link to the sprite carrier it extends.
 */
#include "sprites/PrefabSpriteRecoder.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& PrefabSpriteRecoder::StaticType() {
  static const engine::TypeInfo type("PrefabSpriteRecoder", &PrefabAtlasRecoder::StaticType(),
                                     [] { return std::make_unique<PrefabSpriteRecoder>(); });
  return type;
}

void PrefabSpriteRecoder::OnStart() {
  PrefabAtlasRecoder::OnStart();
  // Raised after the base step, so whoever sees it set finds the atlas lookup already done.
  isInited = true;
}

void PrefabSpriteRecoder::OnDisable() {
  owner = engine::Ref<UIImageRepalcePrefab>();
}

}  // namespace orvessa
