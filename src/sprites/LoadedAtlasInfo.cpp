/*
 * Blanks a record for reuse; the generation counts on rather than restarting.
 */
#include "sprites/LoadedAtlasInfo.h"

namespace orvessa {

void LoadedAtlasInfo::Reset() {
  Atlas = {};
  RefCount = 0;
  Tag.clear();
  FirstSpriteName.clear();
  Loading = false;
  Textures.clear();
  UnusedTime = 0.0f;
  ++generation_;
}

}  // namespace orvessa
