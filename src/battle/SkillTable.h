#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/EffectAttrParams.h"
#include "battle/EnumSkillCarrierElemType.h"
#include "battle/EnumSkillObjectType.h"
#include "battle/EnumSkillType.h"
#include "core/Internal.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// What a skill's script table gives: the effect record and the values that pick the class,
// the object kind and the anchor. Missing keys read as their defaults.
struct ORVESSA_INTERNAL SkillTableFields {
  std::shared_ptr<EffectAttrParams> params;
  EnumSkillType skillType = EnumSkillType::None;
  EnumSkillObjectType skillObjectType = EnumSkillObjectType::None;
  int64_t elemID = 0;
  EnumSkillCarrierElemType carrierElemType = EnumSkillCarrierElemType::None;
  engine::SceneObject* carrierObj = nullptr;
  engine::Vector3 position;
};

// The reading of a skill's script table. Keys the table lacks read as 0 (as does a value of
// another kind, after a log line naming the key); enumerations are read as their numbers.
class ORVESSA_INTERNAL SkillTable {
 public:
  // Throws std::runtime_error "Error: Create skill fail! the create data(luatable) is null!"
  // for a missing table.
  static void RequireTable(const lua::LuaTable& table);
  // "uuid", 0 when missing.
  static int64_t ReadUuid(const lua::LuaTable& table);
  // "skillType" as its number, 0 when missing.
  static int32_t ReadSkillType(const lua::LuaTable& table);
  // Every field, the record under `uuid` with the whole table as its configuration. Throws
  // std::runtime_error for a missing table, or for a table without a "skillEffectParams"
  // table, whose effect parameters cannot be read.
  static SkillTableFields Read(int64_t uuid, const lua::LuaTable& table);
  // The scene object under `key`: none for nil, and none with an error line naming the key for
  // a value that is no scene object.
  static engine::SceneObject* ReadSceneObject(const lua::LuaTable& table, const std::string& key);
};

}  // namespace orvessa
