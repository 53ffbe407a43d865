#pragma once

#include <functional>

#include "core/helper/GCMask.h"

namespace orvessa {

// What one stage of Helper.DoGC's staged collection frees beyond the Lua state and the host
// heap. The subsystem that owns that memory sets it from its registration function (the asset
// cache's and the loaders' stages belong to the resource subsystem). A stage without an action
// frees nothing and still waits for its end of frame. Main thread only.
void SetCollectionStage(GCMask stage, std::function<void()> action);

}  // namespace orvessa
