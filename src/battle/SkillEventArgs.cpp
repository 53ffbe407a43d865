/*
 * Fills the skill event argument in one of two ways, from separate fields or from a script table;
 * what a constructor does not set keeps the default from the class.
 */
#include "battle/SkillEventArgs.h"

namespace orvessa {

SkillEventArgs::SkillEventArgs(int64_t uuidValue, int64_t skillIDValue,
                               EnumSkillType skillTypeValue,
                               EnumSkillObjectType skillObjectTypeValue, int64_t elemIDValue,
                               EnumSkillCarrierElemType carrierElemTypeValue,
                               engine::SceneObject* carrierObjValue,
                               const engine::Vector3& positionValue)
    : uuid(uuidValue),
      skillID(skillIDValue),
      skillType(skillTypeValue),
      skillObjectType(skillObjectTypeValue),
      elemID(elemIDValue),
      carrierElemType(carrierElemTypeValue),
      carrierObj(carrierObjValue),
      position(positionValue) {}

// The ids stay 0 and the three enumerations None, even if the table holds other values.
SkillEventArgs::SkillEventArgs(const lua::LuaTable& luaTableValue) : luaTable(luaTableValue) {}

}  // namespace orvessa
