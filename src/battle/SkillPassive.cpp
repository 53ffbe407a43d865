/*
 * Passes each call on a passive skill straight to SkillBase, with arguments and results unchanged.
 * It adds no state, checks or steps of its own, so the order in which the calls must come is
 * whatever SkillBase requires.
 */
#include "battle/SkillPassive.h"

namespace orvessa {

void SkillPassive::SetParamData(const Params& params, EnumSkillType type,
                                EnumSkillObjectType objectType, int64_t element,
                                EnumSkillCarrierElemType carrierType, engine::SceneObject* carrier,
                                const engine::Vector3& anchor) {
  SkillBase::SetParamData(params, type, objectType, element, carrierType, carrier, anchor);
}

std::shared_ptr<ISkillObj> SkillPassive::CreateSkillObj() {
  return SkillBase::CreateSkillObj();
}

// The SkillBase:: prefix is needed here and in the other bodies: without it the name would resolve
// to this same method, which would call itself without end.
void SkillPassive::CreateSkill() {
  SkillBase::CreateSkill();
}

int64_t SkillPassive::GetUUID() {
  return SkillBase::GetUUID();
}

int64_t SkillPassive::GetSkillID() {
  return SkillBase::GetSkillID();
}

std::shared_ptr<ISkillObj> SkillPassive::GetSkillObj() {
  return SkillBase::GetSkillObj();
}

EnumSkillObjectType SkillPassive::GetSkillObjectType() {
  return SkillBase::GetSkillObjectType();
}

lua::LuaTable SkillPassive::GetSkillConfigData() {
  return SkillBase::GetSkillConfigData();
}

void SkillPassive::Play() {
  SkillBase::Play();
}

void SkillPassive::Stop() {
  SkillBase::Stop();
}

void SkillPassive::Over() {
  SkillBase::Over();
}

void SkillPassive::Clear() {
  SkillBase::Clear();
}

void SkillPassive::Destroy() {
  SkillBase::Destroy();
}

}  // namespace orvessa
