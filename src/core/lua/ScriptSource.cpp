#include "core/lua/ScriptSource.h"

#include <utility>

#include "core/helper/Log.h"

namespace orvessa {

void ScriptSource::Install(std::unique_ptr<ScriptSource> source) {
  installed_ = std::move(source);
}

ScriptSource* ScriptSource::For(const char* who) {
  if (!installed_) Log::Error("{0}: no script source is installed; nothing is done", who);
  return installed_.get();
}

}  // namespace orvessa
