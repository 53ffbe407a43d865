#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"

namespace orvessa {

// How routines cross to the scripts. A routine handle arrives as its id, an integer (0 for
// none), which the scripts hand back to the runner's StopRoutine.
inline int64_t HandleId(engine::RoutineHandle handle) {
  return static_cast<int64_t>(handle.id);
}

// Starts `routine` on `runner`, or on the shared routine host (CWaitCo) when `runner` is null,
// and gives its handle; throws std::runtime_error when the shared host is needed and no player
// runs.
int64_t StartScriptRoutine(engine::Behaviour* runner, engine::Routine routine);

// An engine routine that a member returns cannot run in Lua, so the binding starts it: on the
// member's own component when its class is a component (as the engine itself starts it), else
// on the shared routine host. The script gets the handle either way.
template <class Owner>
int64_t StartMemberRoutine(Owner& owner, engine::Routine routine) {
  if constexpr (std::is_base_of_v<engine::Behaviour, Owner>) {
    return StartScriptRoutine(&owner, std::move(routine));
  } else {
    return StartScriptRoutine(nullptr, std::move(routine));
  }
}

}  // namespace orvessa
