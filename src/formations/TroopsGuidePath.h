#pragma once

namespace orvessa {

// The march guide path, the line a player drags from a march to its target. Here: the flag the
// scene input dispatcher reads.
class TroopsGuidePath {
 public:
  TroopsGuidePath() = delete;

  // True while a march drag has taken the current touch; the dispatcher consumes one swipe for
  // it and sets it back to false.
  static inline bool B_TROOP_DOWN = false;
};

}  // namespace orvessa
