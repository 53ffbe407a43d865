#include "formations/FormationsSubsystem.h"
#include "formations/PathfindingSeeker.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// `PathfindingSeeker` (no members of its own).
void RegisterPathfindingSeeker(lua::LuaState& state) {
  lua::ClassBinder<PathfindingSeeker>(state, "PathfindingSeeker")
      .Static("New", lua::ComponentConstructor<PathfindingSeeker>());
}

}  // namespace orvessa
