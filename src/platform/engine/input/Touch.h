#pragma once

#include "platform/engine/math/Vector2.h"

namespace engine {

// Where a finger is in its life on the screen, as the frame sees it. A touch is Began in the
// frame it first appears, Moved or Stationary while it stays, and Ended (lifted) or Canceled
// (taken away by the system) in its last frame.
enum class TouchPhase {
  Began = 0,
  Moved = 1,
  Stationary = 2,
  Ended = 3,
  Canceled = 4,
};

// One finger on the screen during this frame. Positions are screen pixels, origin bottom-left.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  // Movement since the previous frame (0 in the frame it began).
  Vector2 deltaPosition;
  // 1 for a first tap; taps that follow one another near one place count up (see InputDriver).
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
