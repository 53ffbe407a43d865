// Skill objects handed out by their instances cross as `ISkillObj`.
#include "battle/BattleSubsystem.h"
#include "battle/ISkillObj.h"
#include "battle/SkillObjBindings.h"
#include "battle/SkillSharedClasses.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterISkillObj(lua::LuaState& state) {
  lua::SharedClassBinder<ISkillObj> binder(state, "ISkillObj");
  BindSkillObjMembers(binder);
}

}  // namespace orvessa
