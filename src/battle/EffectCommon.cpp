/*
 * Builds effects without a skill type by forwarding to the two construction routines of SkillBase;
 * the first form passes element id 0 and no carrier element type.
 */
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

}  // namespace orvessa
