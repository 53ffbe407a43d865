/*
 * Gives halo skills a class of their own while their behaviour stays that of SkillBase: each
 * method here passes its call to the base unchanged. The factory makes this class for the Halo
 * type, so behaviour meant for halos alone can go here without touching the other skill types.
 */
#include "battle/SkillHalo.h"

namespace orvessa {

void SkillHalo::SetParamData(const Params& params, EnumSkillType type,
                             EnumSkillObjectType objectType, int64_t element,
                             EnumSkillCarrierElemType carrierType, engine::SceneObject* carrier,
                             const engine::Vector3& anchor) {
  SkillBase::SetParamData(params, type, objectType, element, carrierType, carrier, anchor);
}

std::shared_ptr<ISkillObj> SkillHalo::CreateSkillObj() {
  return SkillBase::CreateSkillObj();
}

void SkillHalo::CreateSkill() {
  // The SkillBase qualifier is essential: without it the method would call itself endlessly.
  SkillBase::CreateSkill();
}

int64_t SkillHalo::GetUUID() {
  return SkillBase::GetUUID();
}

int64_t SkillHalo::GetSkillID() {
  return SkillBase::GetSkillID();
}

std::shared_ptr<ISkillObj> SkillHalo::GetSkillObj() {
  return SkillBase::GetSkillObj();
}

EnumSkillObjectType SkillHalo::GetSkillObjectType() {
  return SkillBase::GetSkillObjectType();
}

lua::LuaTable SkillHalo::GetSkillConfigData() {
  return SkillBase::GetSkillConfigData();
}

void SkillHalo::Play() {
  SkillBase::Play();
}

void SkillHalo::Stop() {
  SkillBase::Stop();
}

void SkillHalo::Over() {
  SkillBase::Over();
}

void SkillHalo::Clear() {
  SkillBase::Clear();
}

void SkillHalo::Destroy() {
  SkillBase::Destroy();
}

}  // namespace orvessa
