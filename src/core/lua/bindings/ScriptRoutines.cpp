#include "core/lua/bindings/ScriptRoutines.h"

#include <stdexcept>
#include <utility>

#include "core/lua/CWaitCo.h"

namespace orvessa {

int64_t StartScriptRoutine(engine::Behaviour* runner, engine::Routine routine) {
  if (!runner) runner = CWaitCo::Instance();
  if (!runner) throw std::runtime_error("no player runs: there is no routine host");
  return HandleId(runner->StartRoutine(std::move(routine)));
}

}  // namespace orvessa
