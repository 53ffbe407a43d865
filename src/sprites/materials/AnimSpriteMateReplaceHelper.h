#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/render/MaterialPropertyBlock.h"

namespace orvessa {

// Sets the row count ("_SpriteRowCount") of a sprite-sheet shader on the sprite renderer of its
// object through a property block, so the renderer keeps its shared material. Blocks are
// shared, class-wide, by every renderer with the same material name and row count, and are
// never removed. Main thread only.
class AnimSpriteMateReplaceHelper : public engine::Behaviour {
  ENGINE_COMPONENT(AnimSpriteMateReplaceHelper)

 public:
  // The row count of the renderer's current property block; 0 without a renderer.
  float GetSpriteCount() const;
  // Gives the renderer the block cached for (its material's name, the count's bit pattern),
  // made from the renderer's current block with the row count set (only when above 0) the
  // first time. Writes two engine error lines ("renderer:", "spriteCount.GetHashCode():").
  void SetSpriteCount(float spriteCount);

  // Forgets the cached blocks. For tests, which share one process.
  static void ResetStatics();

 private:
  // (material name, 32-bit pattern of the row count; 0 for both zeros) -> block.
  static inline std::map<std::pair<std::string, int32_t>, engine::MaterialPropertyBlock>
      materailPropDict_;
};

}  // namespace orvessa
