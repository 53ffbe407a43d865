#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/World.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

void RegisterWorld(lua::LuaState& state) {
  lua::ClassBinder<World>(state, "World")
      .Static("New", lua::ComponentConstructor<World>())
      .StaticField("Instance", [] { return World::Instance(); })
      .Static("SetConfig", &World::SetConfig)
      .Method("OnLodChanged", &World::OnLodChanged);
}

}  // namespace orvessa
