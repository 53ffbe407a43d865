#pragma once

#include <cstdint>

namespace orvessa {

// The base of the moving creatures of the world map. Here: the level of the creatures' debug
// log, which the game configuration sets; above 0, ready creatures other than monsters write
// their debug lines.
class MapBiology {
 public:
  static inline int32_t BattleLog = 0;
};

}  // namespace orvessa
