#include "core/lua/bindings/ScriptRoutines.h"

#include <stdexcept>
#include <utility>

#include "core/lua/CWaitCo.h"

namespace orvessa {

int64_t StartOnSharedHost(engine::Routine routine) {
  CWaitCo* host = CWaitCo::Instance();
  if (!host) throw std::runtime_error("no player runs: there is no routine host");
  return HandleId(host->StartRoutine(std::move(routine)));
}

}  // namespace orvessa
