#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/settings/Singleton.h"

namespace engine {
class SpriteRenderer;
}

namespace orvessa {

// Gives every sprite renderer of one texture the same sorting order within an order group, so
// that renderers of one texture draw together and batch. Each group numbers the textures it
// sees in first-seen order as -1, -2, -3, ...; groups are made on demand and never cleared,
// so an order stays the same for the process. Main thread only.
class MeshInstancedUtil : public Singleton<MeshInstancedUtil> {
 public:
  // One group: its position in `ordergroups`, and the order of each texture it has seen (by
  // the texture's instance id).
  struct OrderGroupData {
    int32_t id = 0;
    std::unordered_map<int32_t, int32_t> texId2OrderMap;
  };

  // Group i at position i.
  std::vector<OrderGroupData> ordergroups;

  // Sets the renderer's sorting order to its sprite's texture's order in the group, making
  // the groups up to groupId and the texture's order when they are new. Nothing without a
  // renderer or a sprite on it; a sprite without a texture, a negative group or a group past
  // the last one a caller may make (groups are made up to the one asked for, so a stray
  // count would allocate without end) is refused with a log line.
  void HandleBatchOrder(engine::SpriteRenderer* spriteRender, int32_t groupId);
};

}  // namespace orvessa
