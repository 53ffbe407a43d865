#include <cstdint>
#include <memory>

#include "battle/BattleSubsystem.h"
#include "battle/ISkillFactory.h"
#include "battle/SkillMgr.h"
#include "battle/SkillScriptTypes.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The manager is a component singleton: `SkillMgr.Instance`, then its members with ':'.
void RegisterSkillMgr(lua::LuaState& state) {
  using Kind = EnumSkillObjectType;
  lua::BindEnum<Kind>(state, "EnumSkillObjectType",
                      {{"Frame", Kind::Frame}, {"Particle", Kind::Particle}, {"None", Kind::None}});

  using M = SkillMgr;
  lua::ClassBinder<M> manager(state, "SkillMgr");
  manager.Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .Method("CreateCommonEffect", &M::CreateCommonEffect)
      .Static("CloseStaticObjSelectEffect", &M::CloseStaticObjSelectEffect);

  // The factory side: the factory crosses as its class, instances and skill objects as theirs.
  using skill_binding_detail::AnySkill;
  using skill_binding_detail::AnySkillObj;
  manager.Method("Init", &M::Init)
      .Method("GetSkillFactory",
              [](M& skills) {
                return std::dynamic_pointer_cast<SkillFactory>(skills.GetSkillFactory());
              })
      .Method("GetSkillObj",
              [](M& skills, int64_t uuid, int64_t skillID, EnumSkillObjectType skillObjectType) {
                return AnySkillObj{skills.GetSkillObj(uuid, skillID, skillObjectType)};
              })
      .Method(
          "DestroySkill", [](M& skills, int64_t uuid) { skills.DestroySkill(uuid); },
          [](M& skills, const AnySkill& skill) { skills.DestroySkill(skill.skill.get()); });
}

}  // namespace orvessa
