/*
 * Declares the contract for making skill and effect instances and for ending them. The creating
 * calls differ in how the effect finds its place: an element id, a carrier object, a position, or
 * a script table. They return nothing, so a caller refers to an instance afterwards by the uuid it
 * supplied.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "battle/EffectAttrParams.h"
#include "battle/EnumSkillCarrierElemType.h"
#include "battle/EnumSkillObjectType.h"
#include "battle/EnumSkillType.h"
#include "battle/ISkill.h"
#include "battle/ISkillObj.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// Makes skill and effect instances and keeps the registry of the live ones by uuid.
class ISkillFactory {
 public:
  // Virtual, so deleting a factory through this interface runs the destructor of the implementing
  // class.
  virtual ~ISkillFactory() = default;

  virtual std::shared_ptr<ISkillObj> GetSkillObj(int64_t uuid, int64_t skillID,
                                                 EnumSkillObjectType skillObjectType) = 0;
  virtual void Create(const std::shared_ptr<EffectAttrParams>& params, EnumSkillType skillType,
                      EnumSkillObjectType skillObjectType, int64_t elemID,
                      EnumSkillCarrierElemType carrierElemType, engine::SceneObject* carrierObj,
                      const engine::Vector3& position) = 0;
  // The element id means nothing without carrierElemType: the same number may name a monster, a
  // march or a slot index.
  virtual void CreateByElementID(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                                 EnumSkillObjectType skillObjectType, int64_t elemID,
                                 EnumSkillCarrierElemType carrierElemType) = 0;
  virtual void CreateByCarrierObj(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                                  EnumSkillObjectType skillObjectType,
                                  engine::SceneObject* carrierObj) = 0;
  virtual void CreateByPosition(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                                EnumSkillObjectType skillObjectType,
                                const engine::Vector3& position) = 0;
  virtual void CreateByLuaTable(int64_t uuid, const lua::LuaTable& table) = 0;
  // Takes no skill type, since a common effect is marked by EnumSkillType::None.
  virtual void CreateCommonEffect(const std::shared_ptr<EffectAttrParams>& params,
                                  EnumSkillObjectType skillObjectType,
                                  engine::SceneObject* carrierObj,
                                  const engine::Vector3& position) = 0;
  // The overloads take a number or a pointer, so a literal 0 is ambiguous and needs an explicit
  // type.
  virtual void Destroy(int64_t uuid) = 0;
  virtual void Destroy(ISkill* skill) = 0;
  virtual void Clear() = 0;
};

}  // namespace orvessa
