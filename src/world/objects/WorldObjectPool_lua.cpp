/*
 * Gives scripts the spawn and release functions of the pools under their C++ names; the test reset
 * and the pool counts stay on the C++ side.
 */
#include "marches/WorldMonsters_lua.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralScriptClasses.h"
#include "world/WorldSubsystem.h"
#include "world/objects/WorldObjectPool.h"

namespace orvessa {

// The binder names no class type: WorldObjectPool cannot be constructed, so scripts get static
// functions and no instance.
void RegisterWorldObjectPool(lua::LuaState& state) {
  lua::ClassBinder<>(state, "WorldObjectPool")
      .Static("SpawnElememt", &WorldObjectPool::SpawnElememt)
      .Static("SpawnMonster", &WorldObjectPool::SpawnMonster)
      .Static("SpawnMonsterHolySpring", &WorldObjectPool::SpawnMonsterHolySpring)
      .Static("SpawnMonsterBoss", &WorldObjectPool::SpawnMonsterBoss)
      .Static("SpawnCity", &WorldObjectPool::SpawnCity)
      .Static("SpawnMonsterModel", &WorldObjectPool::SpawnMonsterModel)
      .Static("SpawnCreature", &WorldObjectPool::SpawnCreature)
      .Static("Release", &WorldObjectPool::Release)
      .Static("ReleaseCreature", &WorldObjectPool::ReleaseCreature);
}

}  // namespace orvessa
