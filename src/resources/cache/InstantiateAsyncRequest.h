#pragma once

#include <functional>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// A request taken from the asset cache's spawn queue: at most the per-frame cap of these turn
// into slack instantiations per frame. Entries of the cache's own queues; scripts see only
// their counts (ResourceMgr.GetStats).
struct ORVESSA_INTERNAL SpawnAsyncRequest {
  std::function<void(engine::Object*)> _callback;
  std::string _assetPath;
};

// A loaded template waiting in the cache's clone queue; the callback receives the clone, or
// (null, missing = true) when the template is none or was destroyed meanwhile.
struct ORVESSA_INTERNAL InstantiateAsyncRequest {
  std::function<void(engine::Object*, bool missing)> _callback;
  engine::Ref<engine::Object> _obj;
};

}  // namespace orvessa
