/*
 * Gives scripts the constructor of CIndependentParticleSystem and nothing more, since its work
 * hangs on being enabled and disabled.
 */
#include "battle/BattleSubsystem.h"
#include "battle/CIndependentParticleSystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCIndependentParticleSystem(lua::LuaState& state) {
  lua::ClassBinder<CIndependentParticleSystem>(state, "CIndependentParticleSystem")
      .Static("New", lua::ComponentConstructor<CIndependentParticleSystem>());
}

}  // namespace orvessa
