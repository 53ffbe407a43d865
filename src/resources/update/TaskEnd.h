#pragma once

#include "resources/update/TaskBase.h"

namespace orvessa {

// Whether a started task of any kind has reported its end, so that the download queue can
// give its slot back (a download's IsFinshed; for the kinds whose end the scripts do not read,
// the engine-side HasEnded beside each class). A kind this does not know keeps its slot.
bool TaskHasEnded(const TaskBase& task);

}  // namespace orvessa
