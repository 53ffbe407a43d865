/*
 * Switches the resource manager's sprite atlas requests on in Init, which then waits one frame,
 * and off in Disable; without a manager neither switches anything.
 */
#include "sprites/SpriteAtlasExtModule.h"

#include <utility>

#include "sprites/SpriteResourceMgr.h"

namespace orvessa {

engine::Routine SpriteAtlasExtModule::Init() {
  if (SpriteResourceMgr* manager = SpriteResourceMgr::Instance()) {
    manager->EnableSpriteAtlasRequest(true);
  }
  engine::Yield wait = engine::Yield::NextFrame();
  co_yield std::move(wait);
}

void SpriteAtlasExtModule::Disable() {
  if (SpriteResourceMgr* manager = SpriteResourceMgr::Instance()) {
    manager->EnableSpriteAtlasRequest(false);
  }
}

}  // namespace orvessa
