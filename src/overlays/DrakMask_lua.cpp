/*
 * Lets Lua construct DrakMask.
 */
#include "overlays/DrakMask.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// Only the constructor is bound; the two materials come from the scene fields.
void RegisterDrakMask(lua::LuaState& state) {
  lua::ClassBinder<DrakMask>(state, "DrakMask")
      .Static("New", lua::ComponentConstructor<DrakMask>());
}

}  // namespace orvessa
