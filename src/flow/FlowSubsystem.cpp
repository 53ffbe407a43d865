#include "flow/FlowSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "flow/Game.h"
#include "flow/loading/Loading.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterFlowSubsystem() {
  // The game's entry (its base KSGame is core's) and the loading screen.
  engine::TypeRegistry::Add(Game::StaticType());
  engine::TypeRegistry::Add(Loading::StaticType());

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterGame);
  // The loading screen and scene switching.
  bindings.Add(RegisterLoading);
  bindings.Add(RegisterLoadingManager);
}

}  // namespace orvessa
