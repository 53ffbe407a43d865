#include <cstdint>
#include <memory>
#include <string>
#include <utility>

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
  lua::ClassBinder<M> binder(state, "SkillMgr");
  binder.Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .Method("CreateCommonEffect", &M::CreateCommonEffect)
      .Static("CloseStaticObjSelectEffect", &M::CloseStaticObjSelectEffect);

  // The factory side: the factory crosses as its class, instances as theirs, skill objects as
  // ISkillObj.
  using skill_binding_detail::AnySkill;
  binder.Method("Init", &M::Init)
      .Method("GetSkillFactory",
              [](M& skills) {
                return std::dynamic_pointer_cast<SkillFactory>(skills.GetSkillFactory());
              })
      .Method("GetSkillObj", &M::GetSkillObj)
      .Method(
          "DestroySkill", [](M& skills, int64_t uuid) { skills.DestroySkill(uuid); },
          [](M& skills, const AnySkill& skill) { skills.DestroySkill(skill.skill.get()); });

  // The skill scene's resources: the root and its two templates (scene objects, read and
  // written), the particle templates and their play time, the global battle offset (a static
  // Vector3) and the end-of-skill event. A particle instance callback receives the instance,
  // nil when none could be made.
  const auto sceneObjectField = [&binder](const std::string& name,
                                          engine::Ref<engine::SceneObject> M::*field) {
    binder.Property(
        name, [field](const M& self) { return (self.*field).Get(); },
        [field](M& self, engine::SceneObject* obj) {
          self.*field = engine::Ref<engine::SceneObject>(obj);
        });
  };
  sceneObjectField("m_skillRoot", &M::m_skillRoot);
  sceneObjectField("m_frameSkillObj", &M::m_frameSkillObj);
  sceneObjectField("m_staticObjSelectEffect", &M::m_staticObjSelectEffect);
  binder.StaticField(
      "GlobalBattleSkillOffset", [] { return M::GlobalBattleSkillOffset; },
      [](const engine::Vector3& offset) { M::GlobalBattleSkillOffset = offset; });
  binder.Static("InitScript", &M::InitScript)
      .Static("CallLuaSkillPlayOver", &M::CallLuaSkillPlayOver)
      .Method("SetParticleSkilScalingMode",
              [](M& self, engine::SceneObject* obj, int32_t mode) {
                return self.SetParticleSkilScalingMode(
                    obj, static_cast<engine::ParticleSystemScalingMode>(mode));
              })
      .Method("GetParticleSkillPlayTime", &M::GetParticleSkillPlayTime)
      .Method("GetSkillRoot", &M::GetSkillRoot)
      .Method("GetFrameSkillObj", &M::GetFrameSkillObj)
      .Method("GetStaticObjSelectEffect", &M::GetStaticObjSelectEffect)
      .Method(
          "GetParticleInstanceObject",
          [](M& self, int64_t skillID, const std::string& resName, M::InstanceCallback callback) {
            self.GetParticleInstanceObject(skillID, resName, std::move(callback));
          },
          [](M& self, const std::string& resName, int64_t skillID, M::InstanceCallback callback) {
            self.GetParticleInstanceObject(resName, skillID, std::move(callback));
          });
}

}  // namespace orvessa
