#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/Internal.h"

namespace orvessa {

// A tile position (x along world x, y along world z), the key of the tile map and of the extra
// objects.
struct ORVESSA_INTERNAL MapTilePos {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const MapTilePos&) const = default;
};

struct ORVESSA_INTERNAL MapTilePosHash {
  size_t operator()(const MapTilePos& pos) const noexcept {
    const uint64_t packed =
        (static_cast<uint64_t>(static_cast<uint32_t>(pos.x)) << 32) | static_cast<uint32_t>(pos.y);
    return std::hash<uint64_t>{}(packed);
  }
};

}  // namespace orvessa
