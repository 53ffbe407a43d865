#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "battle/BattleSubsystem.h"
#include "battle/SkillMgr.h"
#include "battle/SkillSharedClasses.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

template <>
struct lua::SharedClass<orvessa::CommonEffectRecord> : std::true_type {};

namespace orvessa {

namespace skill_mgr_binding {

template <class Record, class Field>
void BindRecordField(lua::SharedClassBinder<Record>& binder, const std::string& name,
                     Field Record::*member) {
  binder.Property(
      name, [member](const Record& record) { return record.*member; },
      [member](Record& record, Field value) { record.*member = std::move(value); });
}

}  // namespace skill_mgr_binding

// The manager is a component singleton: `SkillMgr.Instance`, then its members with ':'. The
// recorded effects read as an array of records; the parameters are shared records.
void RegisterSkillMgr(lua::LuaState& state) {
  using skill_mgr_binding::BindRecordField;
  using Kind = EnumSkillObjectType;
  lua::BindEnum<Kind>(state, "EnumSkillObjectType",
                      {{"Frame", Kind::Frame}, {"Particle", Kind::Particle}, {"None", Kind::None}});

  lua::SharedClassBinder<EffectAttrParams> params(state, "EffectAttrParams");
  params.Static("New", [] { return std::make_shared<EffectAttrParams>(); })
      .Method("SetParams", &EffectAttrParams::SetParams);
  BindRecordField(params, "uuid", &EffectAttrParams::uuid);
  BindRecordField(params, "skillID", &EffectAttrParams::skillID);
  BindRecordField(params, "resName", &EffectAttrParams::resName);
  BindRecordField(params, "offset", &EffectAttrParams::offset);
  BindRecordField(params, "scale", &EffectAttrParams::scale);
  BindRecordField(params, "dire", &EffectAttrParams::dire);
  BindRecordField(params, "rotation", &EffectAttrParams::rotation);
  BindRecordField(params, "beforehandDire", &EffectAttrParams::beforehandDire);
  BindRecordField(params, "direType", &EffectAttrParams::direType);
  BindRecordField(params, "bVariableSize", &EffectAttrParams::bVariableSize);
  BindRecordField(params, "cfgData", &EffectAttrParams::cfgData);
  BindRecordField(params, "isGlobalBattleSkillOffset",
                  &EffectAttrParams::isGlobalBattleSkillOffset);

  lua::SharedClassBinder<CommonEffectRecord> record(state, "CommonEffectRecord");
  BindRecordField(record, "params", &CommonEffectRecord::params);
  BindRecordField(record, "objectType", &CommonEffectRecord::objectType);
  BindRecordField(record, "carrier", &CommonEffectRecord::carrier);
  BindRecordField(record, "position", &CommonEffectRecord::position);

  using M = SkillMgr;
  lua::ClassBinder<M> binder(state, "SkillMgr");
  binder.Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .Method("CreateCommonEffect", &M::CreateCommonEffect)
      .Static("CloseStaticObjSelectEffect", &M::CloseStaticObjSelectEffect)
      // An array copy of the records, oldest first; assigning nil (or any table) clears them.
      .Property(
          "createdEffects", [](const M& manager) { return manager.createdEffects; },
          [](M& manager, const lua::Value&) { manager.createdEffects.clear(); });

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
