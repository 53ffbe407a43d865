#include <memory>

#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

// Children reads as a table from id to object, each object as its own class.
void RegisterProceduralDict(lua::LuaState& state) {
  lua::SharedClassBinder<ProceduralDict>(state, "ProceduralDict")
      .Static("New", [] { return std::make_shared<ProceduralDict>(); })
      .Property("Children", [](const ProceduralDict& dict) { return dict.Children(); })
      .Method("Add", &ProceduralDict::Add)
      .Method("Remove", &ProceduralDict::Remove)
      .Method("RemoveByID", &ProceduralDict::RemoveByID)
      .Method("Get", &ProceduralDict::Get)
      .Method("ClearAll", &ProceduralDict::ClearAll);
}

}  // namespace orvessa
