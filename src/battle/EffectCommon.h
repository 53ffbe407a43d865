#pragma once

#include <cstdint>
#include <memory>

#include "battle/SkillBase.h"

namespace orvessa {

// A common effect: an instance without a skill type (a unit's death effect, say). It behaves
// exactly as SkillBase: every operation is the base one.
class EffectCommon : public SkillBase {
 public:
  // The effect of the record, shown as `skillObjectType`, on the carrier or at the position.
  EffectCommon(const Params& params, EnumSkillObjectType skillObjectType,
               engine::SceneObject* carrierObj, const engine::Vector3& position);
  // Everything from the effect's script table, under `uuid` (see SkillBase).
  EffectCommon(int64_t uuid, const lua::LuaTable& table);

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
