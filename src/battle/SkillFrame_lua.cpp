/*
 * Exposes SkillFrame to scripts as a shared object built by New, with its remaining members bound
 * by BindSkillObjMembers.
 */
#include <cstdint>
#include <memory>

#include "battle/BattleSubsystem.h"
#include "battle/SkillFrame.h"
#include "battle/SkillObjBindings.h"
#include "platform/lua/Lua.h"

// A specialisation must be declared before the first use that would instantiate it.
template <>
struct lua::SharedClass<orvessa::SkillFrame> : std::true_type {};

namespace orvessa {

void RegisterSkillFrame(lua::LuaState& state) {
  lua::SharedClassBinder<SkillFrame> binder(state, "SkillFrame");
  binder.Static("New", [](int64_t uuid, int64_t skillID) {
    return std::make_shared<SkillFrame>(uuid, skillID);
  });
  BindSkillObjMembers(binder);
}

}  // namespace orvessa
