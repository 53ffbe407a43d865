#include "core/helper/ConfigKeys.h"
#include "sprites/SpriteResourceMgr.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

// The sprite manager's report of missing sprite names.
void RegisterSpritesConfigKeys() {
  ConfigRegistrar("sprites").Game("Sprite_NotFoundLog",
                                  config_keys::BoolInto(SpriteResourceMgr::NotFoundLog));
}

}  // namespace orvessa
