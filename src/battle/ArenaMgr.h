#pragma once

namespace orvessa {

class MapBiology;

// The arena manager of the battle presentation. Here: its scene flags and the turn a march
// makes toward its target when its path ends; the arena marches come with them.
class ArenaMgr {
 public:
  ArenaMgr() = delete;

  // The arena scene is shown; an arena battle is running.
  static inline bool B_INARENA = false;
  static inline bool B_INARENA_BATTLING = false;

  // Turns the creature toward the arena march in its target slot (none yet: nothing).
  static void SetArenaTrunToTarget(MapBiology* mapBiology);
};

}  // namespace orvessa
