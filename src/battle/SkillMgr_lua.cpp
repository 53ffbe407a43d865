#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "battle/BattleSubsystem.h"
#include "battle/ISkillFactory.h"
#include "battle/SkillMgr.h"
#include "battle/SkillScriptTypes.h"
#include "core/lua/bindings/MathTables.h"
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
  binder.Static("New", lua::ComponentConstructor<M>()).StaticField("Instance", [] {
    return M::Instance();
  });

  // The script entry points: creation and removal through the internal bus (errors raised
  // while it is handled reach the caller as Lua errors) or on the factory, range indicators and
  // the object-select ring. A range callback receives the copy of the range source.
  using CreateByFields =
      void (*)(int64_t, int64_t, EnumSkillType, EnumSkillObjectType, int64_t,
               EnumSkillCarrierElemType, engine::SceneObject*, const engine::Vector3&);
  using CreateByTable = void (*)(const lua::LuaTable&);
  binder.Method("DestroySkillFactory", &M::DestroySkillFactory)
      .Static("CreateSkillByEvent", static_cast<CreateByFields>(&M::CreateSkillByEvent),
              static_cast<CreateByTable>(&M::CreateSkillByEvent))
      .Method("CreateSkill", &M::CreateSkill)
      .Method("CreateCommonEffect", &M::CreateCommonEffect)
      .Method("DestroyAllSkill", &M::DestroyAllSkill)
      .Static("CreateSkillByElementID", &M::CreateSkillByElementID)
      .Static("CreateSkillByCarrierObj", &M::CreateSkillByCarrierObj)
      .Static("CreateSkillByPosition", &M::CreateSkillByPosition)
      .Static("CreateSkillByLuaTable", &M::CreateSkillByLuaTable)
      .Static("SetActiveForAllParticel", &M::SetActiveForAllParticel)
      .Static("SetActiveForAllFrame", &M::SetActiveForAllFrame)
      .Static("SetActiveForParticleByPriority", &M::SetActiveForParticleByPriority)
      .Static("SetActiveForFrameByPriority", &M::SetActiveForFrameByPriority)
      .Static("Destroy", &M::Destroy)
      .Static("DestroyAll", &M::DestroyAll)
      .Static("DestroyAllParticle", &M::DestroyAllParticle)
      .Static("DestroyAllFrame", &M::DestroyAllFrame)
      .Method(
          "GetSkillRangeObj",
          [](M& self, M::RangeObjCallback callback) { self.GetSkillRangeObj(std::move(callback)); })
      .Static("CreateSkillRange", &M::CreateSkillRange)
      .Static("PlayStaticObjSelectEffect", &M::PlayStaticObjSelectEffect)
      .Static("CloseStaticObjSelectEffect", &M::CloseStaticObjSelectEffect);
  binder
      .Property(
          "m_defaultVector3", [](const M& self) { return self.m_defaultVector3; },
          [](M& self, const engine::Vector3& value) { self.m_defaultVector3 = value; })
      .Property(
          "m_defaultVector2", [](const M& self) { return self.m_defaultVector2; },
          [](M& self, const engine::Vector2& value) { self.m_defaultVector2 = value; })
      .Property(
          "mapMarkSelect", [](const M& self) { return self.mapMarkSelect.Get(); },
          [](M& self, MapMarkSelect* mark) {
            self.mapMarkSelect = engine::Ref<MapMarkSelect>(mark);
          })
      .Property(
          "skillRangePrefabPath", [](const M& self) { return self.skillRangePrefabPath; },
          [](M& self, const std::string& path) { self.skillRangePrefabPath = path; })
      .Property(
          "skillRangeObj", [](const M& self) { return self.skillRangeObj.Get(); },
          [](M& self, engine::SceneObject* obj) {
            self.skillRangeObj = engine::Ref<engine::SceneObject>(obj);
          });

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
