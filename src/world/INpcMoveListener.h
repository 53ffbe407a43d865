#pragma once

namespace orvessa {

// Told by an NPC container when a single walk along its path reaches the last point.
class INpcMoveListener {
 public:
  virtual ~INpcMoveListener() = default;
  virtual void OnMoveEnd() = 0;
};

}  // namespace orvessa
