#include "battle/EffectCommon.h"

namespace orvessa {

EffectCommon::EffectCommon(const Params& params, EnumSkillObjectType objectType,
                           engine::SceneObject* carrier, const engine::Vector3& anchor) {
  Construct(params, EnumSkillType::None, objectType, 0, EnumSkillCarrierElemType::None, carrier,
            anchor);
}

EffectCommon::EffectCommon(int64_t uuid, const lua::LuaTable& table) {
  ConstructFromTable(uuid, table);
}

void EffectCommon::SetParamData(const Params& params, EnumSkillType type,
                                EnumSkillObjectType objectType, int64_t element,
                                EnumSkillCarrierElemType carrierType, engine::SceneObject* carrier,
                                const engine::Vector3& anchor) {
  SkillBase::SetParamData(params, type, objectType, element, carrierType, carrier, anchor);
}

std::shared_ptr<ISkillObj> EffectCommon::CreateSkillObj() {
  return SkillBase::CreateSkillObj();
}

void EffectCommon::CreateSkill() {
  SkillBase::CreateSkill();
}

int64_t EffectCommon::GetUUID() {
  return SkillBase::GetUUID();
}

int64_t EffectCommon::GetSkillID() {
  return SkillBase::GetSkillID();
}

std::shared_ptr<ISkillObj> EffectCommon::GetSkillObj() {
  return SkillBase::GetSkillObj();
}

EnumSkillObjectType EffectCommon::GetSkillObjectType() {
  return SkillBase::GetSkillObjectType();
}

lua::LuaTable EffectCommon::GetSkillConfigData() {
  return SkillBase::GetSkillConfigData();
}

void EffectCommon::Play() {
  SkillBase::Play();
}

void EffectCommon::Stop() {
  SkillBase::Stop();
}

void EffectCommon::Over() {
  SkillBase::Over();
}

void EffectCommon::Clear() {
  SkillBase::Clear();
}

void EffectCommon::Destroy() {
  SkillBase::Destroy();
}

}  // namespace orvessa
