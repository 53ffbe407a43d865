/*
 * Stores the parameters of an effect and prints them. The setters assign without checking or
 * converting, so a value is kept exactly as given, and they may be called in any order.
 */
#include "battle/EffectAttrParams.h"

#include "core/helper/TextFormat.h"

namespace orvessa {

EffectAttrParams::EffectAttrParams(int64_t uuidValue, int64_t skillIDValue)
    : uuid(uuidValue), skillID(skillIDValue) {}

// Sets eight fields together. The direction type, variable size flag, global offset flag and
// configuration table are not touched, so a reused record keeps their earlier values.
void EffectAttrParams::SetParams(int64_t uuidValue, int64_t skillIDValue,
                                 const std::string& resNameValue,
                                 const engine::Vector3& offsetValue, float scaleValue,
                                 float direValue, float rotationValue, float beforehandDireValue) {
  uuid = uuidValue;
  skillID = skillIDValue;
  resName = resNameValue;
  offset = offsetValue;
  scale = scaleValue;
  dire = direValue;
  rotation = rotationValue;
  beforehandDire = beforehandDireValue;
}

void EffectAttrParams::SetDireType(int32_t value) {
  direType = value;
}

void EffectAttrParams::SetVariableSize(bool value) {
  bVariableSize = value;
}

void EffectAttrParams::SetIsGlobalBattleSkillOffset(bool value) {
  isGlobalBattleSkillOffset = value;
}

void EffectAttrParams::SetCfgData(const lua::LuaTable& table) {
  cfgData = table;
}

void EffectAttrParams::SetDire(float value) {
  dire = value;
}

std::string EffectAttrParams::ToString() const {
  // The rotation and the global offset flag are not part of this text, so two records that differ
  // only there print alike.
  return Format(
      "uuid:{0} - skillID:{1} - resName:{2} - offset:{3} - scale:{4} - dire:{5} - direType:{6} - "
      "bVariableSize:{7} - cfgData:{8} - beforehandDire:{9}",
      uuid, skillID, resName, offset, scale, dire, direType, bVariableSize,
      cfgData.IsEmpty() ? "" : "table", beforehandDire);
}

}  // namespace orvessa
