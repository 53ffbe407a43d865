#include "sprites/SpriteAtlasExtModule.h"

namespace orvessa {

engine::Routine SpriteAtlasExtModule::Init() {
  co_yield engine::Yield::NextFrame();
}

}  // namespace orvessa
