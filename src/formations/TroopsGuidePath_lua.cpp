#include "formations/FormationsSubsystem.h"
#include "formations/TroopsGuidePath.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTroopsGuidePath(lua::LuaState& state) {
  lua::ClassBinder<>(state, "TroopsGuidePath")
      .StaticField(
          "B_TROOP_DOWN", [] { return TroopsGuidePath::B_TROOP_DOWN; },
          [](bool down) { TroopsGuidePath::B_TROOP_DOWN = down; });
}

}  // namespace orvessa
