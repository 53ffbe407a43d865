#include <memory>

#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"
#include "world/WorldSubsystem.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

// The members are shared with every class below (ProceduralMemberBindings.h).
void RegisterProceduralLua(lua::LuaState& state) {
  procedural_family::JoinProceduralFamily<ProceduralLua>();
  lua::SharedClassBinder<ProceduralLua> binder(state, "ProceduralLua");
  procedural_bindings::BindProceduralLuaMembers(binder);
  binder.Static("New", [] { return std::make_shared<ProceduralLua>(); });
}

}  // namespace orvessa
