/*
 * Turns a skill's script table into the typed values that creating the skill needs. Read checks
 * the table and its nested effect table before it builds anything, so those failures throw with no
 * half-filled result. The smaller readers do not call RequireTable themselves; Read does it before
 * using them.
 */
#include "battle/SkillTable.h"

#include <stdexcept>
#include <string>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Value.h"

namespace orvessa {

void SkillTable::RequireTable(const lua::LuaTable& table) {
  if (table.IsEmpty()) {
    throw std::runtime_error("Error: Create skill fail! the create data(luatable) is null!");
  }
}

int64_t SkillTable::ReadUuid(const lua::LuaTable& table) {
  return table.TryGet<int64_t>("uuid", 0);
}

int32_t SkillTable::ReadSkillType(const lua::LuaTable& table) {
  return table.TryGet<int>("skillType", 0);
}

SkillTableFields SkillTable::Read(int64_t uuid, const lua::LuaTable& table) {
  RequireTable(table);
  // Read untyped so that its kind can be tested: a missing key gives the default nil value, which
  // fails the test just as a number would.
  const lua::Value effect = table.TryGet<lua::Value>("skillEffectParams", lua::Value());
  if (effect.GetKind() != lua::Value::Kind::Table) {
    throw std::runtime_error(Format(
        "Error: Create skill fail! the create data has no 'skillEffectParams' table! uuid={0}",
        uuid));
  }
  const lua::LuaTable effectParams = effect.AsTable();

  SkillTableFields fields;
  fields.params = std::make_shared<EffectAttrParams>();
  // The uuid is the caller's argument, not the table's own key. Offset, Scale and Rotation come
  // from the nested table; skillID, resName and beforehandDire from the outer one.
  fields.params->SetParams(
      uuid, table.TryGet<int64_t>("skillID", 0), table.TryGet<std::string>("resName", ""),
      effectParams.TryGet<engine::Vector3>("Offset", engine::Vector3::Zero()),
      effectParams.TryGet<float>("Scale", 0.0f), 0.0f, effectParams.TryGet<float>("Rotation", 0.0f),
      table.TryGet<float>("beforehandDire", 0.0f));
  fields.params->SetCfgData(table);
  fields.params->SetDireType(effectParams.TryGet<int>("DireType", 0));
  fields.params->SetIsGlobalBattleSkillOffset(
      effectParams.TryGet<bool>("isGlobalBattleSkillOffset", false));

  // The cast keeps whatever number the table holds, so one with no enumerator reaches the caller
  // as it is.
  fields.skillType = static_cast<EnumSkillType>(ReadSkillType(table));
  fields.skillObjectType =
      static_cast<EnumSkillObjectType>(table.TryGet<int>("skillObjectType", 0));
  fields.elemID = table.TryGet<int64_t>("elemID", 0);
  fields.carrierElemType =
      static_cast<EnumSkillCarrierElemType>(table.TryGet<int>("carrierElemType", 0));
  fields.carrierObj = ReadSceneObject(table, "carrierObj");
  fields.position = table.TryGet<engine::Vector3>("position", engine::Vector3::Zero());
  return fields;
}

engine::SceneObject* SkillTable::ReadSceneObject(const lua::LuaTable& table,
                                                 const std::string& key) {
  const lua::Value value = table.TryGet<lua::Value>(key, lua::Value());
  if (value.IsNil()) return nullptr;
  // Nil has already returned, so null here means an object of another class or a handle holding
  // nothing; both are logged and read as none.
  auto* object = dynamic_cast<engine::SceneObject*>(value.AsObject().Get());
  if (!object) {
    engine::Debug::LogError(
        Format("Skill table: '{0}' is a {1}, not a scene object; ignored", key, value.TypeName()));
  }
  return object;
}

}  // namespace orvessa
