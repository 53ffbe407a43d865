#include <memory>

#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

// Children reads as an array of the members, each as its own class.
void RegisterProceduralGroup(lua::LuaState& state) {
  lua::SharedClassBinder<ProceduralGroup>(state, "ProceduralGroup")
      .Static("New", [] { return std::make_shared<ProceduralGroup>(); })
      .Property("Children", [](const ProceduralGroup& group) { return group.Children(); })
      .Property("IsNeedUpdate", &ProceduralGroup::IsNeedUpdate, &ProceduralGroup::SetIsNeedUpdate)
      .Method("Add", &ProceduralGroup::Add)
      .Method("Remove", &ProceduralGroup::Remove)
      .Method("ClearAll", &ProceduralGroup::ClearAll);
}

}  // namespace orvessa
