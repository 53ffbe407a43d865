#include <memory>

#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"
#include "world/WorldSubsystem.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

// Streamed objects are made by the world registry and the managers; one made with New belongs
// to no map. The members are shared with every class below (ProceduralMemberBindings.h).
void RegisterProceduralBase(lua::LuaState& state) {
  procedural_family::JoinProceduralFamily<ProceduralBase>();
  lua::SharedClassBinder<ProceduralBase> binder(state, "ProceduralBase");
  procedural_bindings::BindProceduralBaseMembers(binder);
  binder.Static("New", [] { return std::make_shared<ProceduralBase>(); })
      .Static("MakeKey", &ProceduralBase::MakeKey);
}

}  // namespace orvessa
