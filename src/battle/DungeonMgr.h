#pragma once

#include <cstdint>

namespace orvessa {

class MapBiology;

// The dungeon manager of the battle presentation. Here: its scene flags, the guide flags the
// scene input dispatcher reads, and what a dungeon march's path asks of it. The manager's
// instance, the dungeon marches (creation, slots, targets, end-point distances, dragging, the
// time freeze) and so the turn itself come with the dungeons. Main thread only.
class DungeonMgr {
 public:
  DungeonMgr() = delete;

  // While true (a guide step of a dungeon is running), the scene input dispatcher ignores taps,
  // finger downs and finger ups.
  static inline bool B_FINGEREVENT_FORBIDDEN_INGUIDE = false;
  // While true (a dungeon guide runs), a drag over the city buildings leaves the camera free.
  static inline bool B_INGUIDE = false;
  // A dungeon is shown; a dungeon battle is running.
  static inline bool B_INDUNGEON = false;
  static inline bool B_INDUNGEON_BTTALING = false;

  // Turns the creature toward the dungeon march in its target slot; there are no dungeon
  // marches yet, so nothing happens.
  static void SetDungeonTrunToTarget(MapBiology* mapBiology);
  // How near a guide path's end counts as arrived for the dungeon march of the id: 6 without
  // such a march.
  static float GetEndPointCheckDistance(int64_t id);
};

}  // namespace orvessa
