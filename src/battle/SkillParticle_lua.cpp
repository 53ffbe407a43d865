/*
 * Registers SkillParticle with Lua as a shared class: New makes it with make_shared, because
 * Create needs a live weak_from_this to wait for its instance.
 */
#include <cstdint>
#include <memory>

#include "battle/BattleSubsystem.h"
#include "battle/SkillObjBindings.h"
#include "battle/SkillParticle.h"
#include "platform/lua/Lua.h"

template <>
struct lua::SharedClass<orvessa::SkillParticle> : std::true_type {};

namespace orvessa {

void RegisterSkillParticle(lua::LuaState& state) {
  lua::SharedClassBinder<SkillParticle> binder(state, "SkillParticle");
  binder.Static("New", [](int64_t uuid, int64_t skillID) {
    return std::make_shared<SkillParticle>(uuid, skillID);
  });
  BindSkillObjMembers(binder);
}

}  // namespace orvessa
