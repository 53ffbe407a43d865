#pragma once

#include <cstdint>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"

namespace orvessa {

// How routines cross to the scripts. A routine handle arrives as its id, an integer (0 for
// none), which the scripts hand back to the owner's StopRoutine. An engine routine that a
// member returns cannot run in Lua: the binding starts it on the shared routine host
// (CWaitCo) and gives the script its handle.
inline int64_t HandleId(engine::RoutineHandle handle) {
  return static_cast<int64_t>(handle.id);
}

// Starts the routine on the shared routine host; throws std::runtime_error when no player
// runs (there is no host).
int64_t StartOnSharedHost(engine::Routine routine);

}  // namespace orvessa
