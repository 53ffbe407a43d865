#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/render/Texture2D.h"

namespace orvessa {

// The manager's record of one atlas tag: the loaded atlas (none while loading), the
// references on the tag, its textures and its idle stamp. Records are pooled; each Reset
// (on the way back into the pool) starts a new generation, so a load that finishes after its
// record was pooled can tell that the record it started for is gone.
class LoadedAtlasInfo {
 public:
  engine::Ref<engine::SpriteAtlas> Atlas;
  int32_t RefCount = 0;
  std::string Tag;
  // A sprite name found while recording the atlas (the last one found).
  std::string FirstSpriteName;
  // Set while a load started by a reference is in flight.
  bool Loading = false;
  // The distinct textures of the recorded sprites; empty when none were found.
  std::vector<engine::Ref<engine::Texture2D>> Textures;
  // Real time since start-up at which the count last fell to 0 or below; 0 otherwise.
  float UnusedTime = 0.0f;

  // Clears the seven fields and starts a new generation.
  void Reset();
  ORVESSA_PROPERTY uint32_t Generation() const { return generation_; }

 private:
  uint32_t generation_ = 0;
};

}  // namespace orvessa
