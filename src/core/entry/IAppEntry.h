#pragma once

#include "platform/engine/routine/Routine.h"

namespace orvessa {

// The process's entry: the two phases of start-up that the engine host hands to it.
class IAppEntry {
 public:
  virtual ~IAppEntry() = default;

  // The before-init phase. The host steps it by hand, one step a frame, ignoring its yields.
  virtual engine::Routine OnBeforeInit() = 0;
  // The game-start phase, run as a routine of the host: its waits are honoured.
  virtual engine::Routine OnGameStart() = 0;
};

}  // namespace orvessa
