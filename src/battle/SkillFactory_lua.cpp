#include <cstdint>

#include "battle/BattleSubsystem.h"
#include "battle/SkillFactory.h"
#include "battle/SkillScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The factory as a shared object: `SkillFactory.New()`, then its members with ':'. Instances
// and skill objects cross as their own classes; the errors the factory raises reach the
// script as Lua errors.
void RegisterSkillFactory(lua::LuaState& state) {
  using skill_binding_detail::AnySkill;
  using F = SkillFactory;
  using Params = F::Params;
  lua::SharedClassBinder<F>(state, "SkillFactory")
      .Static("New", [] { return F::New(); })
      .Method("GetSkillObj", &F::GetSkillObj)
      .Method(
          "Create",
          [](F& factory, const Params& params, EnumSkillType skillType,
             EnumSkillObjectType skillObjectType, int64_t elemID,
             EnumSkillCarrierElemType carrierElemType, engine::SceneObject* carrierObj,
             const engine::Vector3& position) {
            factory.Create(params, skillType, skillObjectType, elemID, carrierElemType, carrierObj,
                           position);
          },
          [](F& factory, int64_t uuid, const lua::LuaTable& table) { factory.Create(uuid, table); },
          [](F& factory, const lua::LuaTable& table) { factory.Create(table); })
      .Method("CreateByElementID", &F::CreateByElementID)
      .Method("CreateByCarrierObj", &F::CreateByCarrierObj)
      .Method("CreateByPosition", &F::CreateByPosition)
      .Method("CreateByLuaTable", &F::CreateByLuaTable)
      .Method("CreateCommonEffect", &F::CreateCommonEffect)
      .Method(
          "Destroy", [](F& factory, int64_t uuid) { factory.Destroy(uuid); },
          [](F& factory, const AnySkill& skill) { factory.Destroy(skill.skill.get()); })
      .Method("Clear", &F::Clear);
}

}  // namespace orvessa
