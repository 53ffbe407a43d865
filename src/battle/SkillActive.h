#pragma once

#include <cstdint>
#include <memory>

#include "battle/SkillBase.h"

namespace orvessa {

// An instance of an active skill (skill type Active). It behaves exactly as SkillBase: every
// operation is the base one, and it has the base's constructor forms.
class SkillActive : public SkillBase {
 public:
  using SkillBase::SkillBase;

  void SetParamData(const Params& params, EnumSkillType skillType,
                    EnumSkillObjectType skillObjectType, int64_t elemID,
                    EnumSkillCarrierElemType carrierElemType, engine::SceneObject* carrierObj,
                    const engine::Vector3& position) override;
  std::shared_ptr<ISkillObj> CreateSkillObj() override;
  void CreateSkill() override;
  int64_t GetUUID() override;
  int64_t GetSkillID() override;
  std::shared_ptr<ISkillObj> GetSkillObj() override;
  EnumSkillObjectType GetSkillObjectType() override;
  lua::LuaTable GetSkillConfigData() override;
  void Play() override;
  void Stop() override;
  void Over() override;
  void Clear() override;
  void Destroy() override;
};

}  // namespace orvessa
