#pragma once

#include <cstdint>

namespace orvessa {

class MapBiology;

// The arena manager of the battle presentation. Here: its scene flags and the turn a march
// makes toward its target when its path ends. The manager's scene object and instance, the
// arena marches in their slots (creation, lookups, targets, placement markers, dragging) and so
// the turn itself come with the arena. Main thread only.
class ArenaMgr {
 public:
  ArenaMgr() = delete;

  // The arena scene is shown; an arena battle is running.
  static inline bool B_INARENA = false;
  static inline bool B_INARENA_BATTLING = false;

  // Turns the creature toward the arena march in its target slot; there are no arena marches
  // yet, so nothing happens.
  static void SetArenaTrunToTarget(MapBiology* mapBiology);
  // The slot index of the arena march with the id; 0 when there is none, as there are no arena
  // marches yet.
  static int32_t GetIdxByTroopId(int64_t troopId);
};

}  // namespace orvessa
