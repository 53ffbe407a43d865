#include "world/BuildManagerBindings.h"

namespace orvessa {

// Placeholder until the NPCs land (helper "npcs").
void BindBuildManagerNpcs(BuildManagerBinder& binder, lua::LuaState& /*state*/) {
  binder.Method("Refresh", &BuildManager::Refresh);
}

}  // namespace orvessa
