#pragma once

#include <string_view>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"

namespace orvessa {

// Starts a routine of the update toolkit on the game's entry component, which runs every task,
// request and unpacking routine (they end with it). Without an entry component the routine is
// not started: one error line naming `who`, and an empty handle.
engine::RoutineHandle StartOnEntry(std::string_view who, engine::Routine routine);

}  // namespace orvessa
