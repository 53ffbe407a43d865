#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"

namespace orvessa {

// Sprites by name in one flat table (open addressing, linear probing): a lookup reads the
// slot its hash lands on and, while names collide, the slots right after it, so a hit costs
// one hash and about one cache line. A slot remembers the object death count at which its
// sprite was last seen alive; while no object has died since, the sprite is known alive
// without reading its life token.
class ORVESSA_INTERNAL RecordedSpriteIndex {
 public:
  // The sprite under `name`, or nullptr when there is none or it was destroyed.
  engine::Sprite* Find(std::string_view name) const;
  // Puts `sprite` under `name`, replacing what was there.
  void Assign(const std::string& name, const engine::Ref<engine::Sprite>& sprite);
  void Erase(std::string_view name);
  void Clear();
  size_t Size() const { return count_; }

 private:
  // What a lookup reads comes first.
  struct Slot {
    uint64_t hash = 0;
    bool used = false;
    engine::Sprite* pointer = nullptr;
    mutable uint64_t aliveAt = UINT64_MAX;
    std::string name;
    engine::Ref<engine::Sprite> sprite;
  };

  static uint64_t HashOf(std::string_view name);
  // The slot holding `name`, or the free slot where it would go; the table is never full.
  size_t Probe(std::string_view name, uint64_t hash) const;
  void Grow();

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t count_ = 0;
};

}  // namespace orvessa
