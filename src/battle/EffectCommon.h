#pragma once

#include <cstdint>
#include <memory>

#include "battle/SkillBase.h"

namespace orvessa {

// A common effect: an instance without a skill type (a unit's death effect, say). It is a
// SkillBase made by its two constructor forms.
class EffectCommon final : public SkillBase {
 public:
  // The effect of the record, shown as `skillObjectType`, on the carrier or at the position.
  EffectCommon(const Params& params, EnumSkillObjectType skillObjectType,
               engine::SceneObject* carrierObj, const engine::Vector3& position);
  // Everything from the effect's script table, under `uuid` (see SkillBase).
  EffectCommon(int64_t uuid, const lua::LuaTable& table);
};

}  // namespace orvessa
