#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/BuildManager.h"
#include "world/BuildManagerBindings.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

void RegisterBuildManager(lua::LuaState& state) {
  BuildManagerBinder binder(state, "BuildManager");
  binder.Static("New", lua::ComponentConstructor<BuildManager>())
      .StaticField("Instance", [] { return BuildManager::Instance(); })
      .Method("ShowAll", &BuildManager::ShowAll)
      .Method("RemoveAllBuild", &BuildManager::RemoveAllBuild)
      .Method("ClearAll", &BuildManager::ClearAll);
  BindBuildManagerNpcs(binder, state);
}

}  // namespace orvessa
