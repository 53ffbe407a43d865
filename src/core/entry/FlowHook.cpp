#include "core/entry/FlowHook.h"

#include <utility>

#include "core/helper/Log.h"

namespace orvessa {

void FlowHook::Install(std::unique_ptr<FlowHook> hook) {
  installed_ = std::move(hook);
}

FlowHook* FlowHook::For(const char* who) {
  if (!installed_) Log::Error("{0}: no flows are installed; nothing is done", who);
  return installed_.get();
}

}  // namespace orvessa
