#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/SpawnBehaviour.h"

namespace orvessa {

void RegisterSpawnBehaviour(lua::LuaState& state) {
  // A base only (it has no constructor of its own for the scripts): its members are found on
  // every derived component's proxy, and the calls reach the derived overrides.
  lua::ClassBinder<SpawnBehaviour>(state, "SpawnBehaviour")
      .Method("OnSpawn", &SpawnBehaviour::OnSpawn)
      .Method("OnUnSpawn", &SpawnBehaviour::OnUnSpawn);
}

}  // namespace orvessa
