/*
 * Registers the rotation locker with Lua as a class with only a constructor, since it has no
 * settings.
 */
#include "overlays/CRotationLocker.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCRotationLocker(lua::LuaState& state) {
  lua::ClassBinder<CRotationLocker>(state, "CRotationLocker")
      .Static("New", lua::ComponentConstructor<CRotationLocker>());
}

}  // namespace orvessa
