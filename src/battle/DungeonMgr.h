#pragma once

namespace orvessa {

// The dungeon manager of the battle presentation. Here: its guide flag as the scene input
// dispatcher reads it.
class DungeonMgr {
 public:
  DungeonMgr() = delete;

  // While true (a guide step of a dungeon is running), the scene input dispatcher ignores taps,
  // finger downs and finger ups.
  static inline bool B_FINGEREVENT_FORBIDDEN_INGUIDE = false;
  // While true (a dungeon guide runs), a drag over the city buildings leaves the camera free.
  static inline bool B_INGUIDE = false;
};

}  // namespace orvessa
