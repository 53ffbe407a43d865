#include "overlays/OverlaysSubsystem.h"
#include "overlays/ShaderHelper.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterShaderHelper(lua::LuaState& state) {
  // No members of its own: adding it to an object sets the globals.
  lua::ClassBinder<ShaderHelper>(state, "ShaderHelper")
      .Static("New", lua::ComponentConstructor<ShaderHelper>());
}

}  // namespace orvessa
