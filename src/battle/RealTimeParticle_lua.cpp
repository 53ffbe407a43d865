/*
 * Registers RealTimeParticle with the scripts, giving them New, built by the shared component
 * constructor helper, and nothing else.
 */
#include "battle/BattleSubsystem.h"
#include "battle/RealTimeParticle.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterRealTimeParticle(lua::LuaState& state) {
  lua::ClassBinder<RealTimeParticle>(state, "RealTimeParticle")
      .Static("New", lua::ComponentConstructor<RealTimeParticle>());
}

}  // namespace orvessa
