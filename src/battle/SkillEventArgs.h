#pragma once

#include <cstdint>

#include "battle/EnumSkillCarrierElemType.h"
#include "battle/EnumSkillObjectType.h"
#include "battle/EnumSkillType.h"
#include "core/Internal.h"
#include "core/lua/GEventArgs.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The argument of the skill creation event on the internal bus: either a skill's script table
// or the fields of a skill to make without one. Scripts make it as the table of these fields.
class ORVESSA_SCRIPT_TABLE SkillEventArgs : public GEventArgs {
 public:
  // A skill given by its fields; no table.
  SkillEventArgs(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                 EnumSkillObjectType skillObjectType, int64_t elemID,
                 EnumSkillCarrierElemType carrierElemType, engine::SceneObject* carrierObj,
                 const engine::Vector3& position);
  // A skill given by its script table; every other field at its default.
  explicit SkillEventArgs(const lua::LuaTable& luaTable);

  // The skill's script table; empty when the fields give the skill.
  lua::LuaTable luaTable;
  int64_t uuid = 0;
  int64_t skillID = 0;
  EnumSkillType skillType = EnumSkillType::None;
  EnumSkillObjectType skillObjectType = EnumSkillObjectType::None;
  int64_t elemID = 0;
  EnumSkillCarrierElemType carrierElemType = EnumSkillCarrierElemType::None;
  engine::Ref<engine::SceneObject> carrierObj;
  engine::Vector3 position;
};

}  // namespace orvessa
