#include "sprites/SpritesSubsystem.h"

#include "platform/engine/core/TypeRegistry.h"
#include "sprites/web/WebSpriteRecoder.h"

namespace orvessa {

void RegisterSpritesSubsystem() {
  engine::TypeRegistry::Add(WebSpriteRecoder::StaticType());
}

}  // namespace orvessa
