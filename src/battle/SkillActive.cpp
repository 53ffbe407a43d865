/*
 * Forwards each operation of an active skill to SkillBase, adding no state or steps of its own.
 * The overrides give this class its own entry points, while the order of setup, play and teardown
 * stays in the base.
 */
#include "battle/SkillActive.h"

namespace orvessa {

void SkillActive::SetParamData(const Params& params, EnumSkillType type,
                               EnumSkillObjectType objectType, int64_t element,
                               EnumSkillCarrierElemType carrierType, engine::SceneObject* carrier,
                               const engine::Vector3& anchor) {
  SkillBase::SetParamData(params, type, objectType, element, carrierType, carrier, anchor);
}

std::shared_ptr<ISkillObj> SkillActive::CreateSkillObj() {
  return SkillBase::CreateSkillObj();
}

// Not reached while an inherited constructor runs: inside SkillBase's constructor virtual calls
// resolve to SkillBase's versions. A step added only here would therefore be missed during
// construction.
void SkillActive::CreateSkill() {
  SkillBase::CreateSkill();
}

int64_t SkillActive::GetUUID() {
  return SkillBase::GetUUID();
}

int64_t SkillActive::GetSkillID() {
  return SkillBase::GetSkillID();
}

std::shared_ptr<ISkillObj> SkillActive::GetSkillObj() {
  return SkillBase::GetSkillObj();
}

EnumSkillObjectType SkillActive::GetSkillObjectType() {
  return SkillBase::GetSkillObjectType();
}

lua::LuaTable SkillActive::GetSkillConfigData() {
  return SkillBase::GetSkillConfigData();
}

void SkillActive::Play() {
  SkillBase::Play();
}

void SkillActive::Stop() {
  SkillBase::Stop();
}

void SkillActive::Over() {
  SkillBase::Over();
}

void SkillActive::Clear() {
  SkillBase::Clear();
}

void SkillActive::Destroy() {
  SkillBase::Destroy();
}

}  // namespace orvessa
