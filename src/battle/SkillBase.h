#pragma once

#include <cstdint>
#include <memory>

#include "battle/EffectAttrParams.h"
#include "battle/EnumSkillCarrierElemType.h"
#include "battle/EnumSkillObjectType.h"
#include "battle/EnumSkillType.h"
#include "battle/ISkill.h"
#include "battle/ISkillObj.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// One skill or effect instance: its own copy of the effect record, what it is anchored on and
// the skill object that shows it. Constructing it makes the object at once; a frame skill is
// placed and started before the constructor returns, a particle skill when its template
// instance arrives. It ends through the facade (`Over`), which reports it to the scripts and
// removes it from the registry.
//
// An instance that ends while it is still being constructed is destroyed when its constructor
// finishes (its sheet released, its object handed back), so no dead instance ever enters the
// registry under its uuid.
class SkillBase : public ISkill, public std::enable_shared_from_this<SkillBase> {
 public:
  using Params = std::shared_ptr<EffectAttrParams>;

  // The constructor forms. Each keeps a copy of the record (a null record keeps the default),
  // the types and the anchor, then makes the skill object. A skill object passed in is
  // ignored: every instance makes its own.
  SkillBase(const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType);
  SkillBase(const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
            const std::shared_ptr<ISkillObj>& skillObj);
  SkillBase(const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
            int64_t elemID, EnumSkillCarrierElemType carrierElemType);
  SkillBase(const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
            engine::SceneObject* carrierObj);
  SkillBase(const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
            const engine::Vector3& position);
  SkillBase(const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
            const std::shared_ptr<ISkillObj>& skillObj, int64_t elemID,
            EnumSkillCarrierElemType carrierElemType, engine::SceneObject* carrierObj,
            const engine::Vector3& position);
  SkillBase(const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
            int64_t elemID, EnumSkillCarrierElemType carrierElemType,
            engine::SceneObject* carrierObj, const engine::Vector3& position);
  // Everything from the skill's script table, under `uuid`. Throws std::runtime_error for a
  // missing table or one without "skillEffectParams".
  SkillBase(int64_t uuid, const lua::LuaTable& table);

  // Stops a skill object still held, so its behaviour never plays a freed instance.
  ~SkillBase() override;
  SkillBase(const SkillBase&) = delete;
  SkillBase& operator=(const SkillBase&) = delete;

  // Keeps a copy of a non-null record (a null one leaves the current record) and stores the
  // other values.
  virtual void SetParamData(const Params& params, EnumSkillType skillType,
                            EnumSkillObjectType skillObjectType, int64_t elemID,
                            EnumSkillCarrierElemType carrierElemType,
                            engine::SceneObject* carrierObj, const engine::Vector3& position);
  // A new skill object for the object type from the facade; null without facade, factory or a
  // drawable object type.
  virtual std::shared_ptr<ISkillObj> CreateSkillObj();
  // Makes the skill object and has it create its scene object; "Error: create skill obj
  // fail!" without one.
  virtual void CreateSkill();

  int64_t GetUUID() override;
  int64_t GetSkillID() override;
  std::shared_ptr<ISkillObj> GetSkillObj() override;
  EnumSkillObjectType GetSkillObjectType() override;
  lua::LuaTable GetSkillConfigData() override;
  // Places the skill object (carrier, then position, then element) and starts it; ends the
  // instance when it has no scene object or behaviour or cannot start.
  void Play() override;
  // Does nothing.
  void Stop() override;
  // Ends the instance through the facade, which may free it before this returns.
  void Over() override;
  // Every field back to its default: a fresh record, no object, types None, no anchor.
  void Clear() override;
  // With a skill object: destroys it, then Clear. Without one: nothing.
  void Destroy() override;

  // The object that shows the effect; null until made, or for object types other than Frame
  // and Particle.
  std::shared_ptr<ISkillObj> skillObj;
  // The instance's own copy of the parameters.
  Params effectAttrParams = std::make_shared<EffectAttrParams>();
  EnumSkillType skillType = EnumSkillType::None;
  EnumSkillObjectType skillObjectType = EnumSkillObjectType::None;
  // Id (or slot index) of the carrier element; 0 for none.
  int64_t elemID = 0;
  EnumSkillCarrierElemType carrierElemType = EnumSkillCarrierElemType::None;
  // The object to follow, or none.
  engine::Ref<engine::SceneObject> carrierObj;
  // The fixed anchor point; zero for none.
  engine::Vector3 position;

 protected:
  // For instance classes with constructor forms of their own: a default instance, filled by
  // Construct or ConstructFromTable in their constructor.
  SkillBase() = default;
  // SetParamData with the values, CreateSkill, then the end of construction.
  void Construct(const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
                 int64_t elemID, EnumSkillCarrierElemType carrierElemType,
                 engine::SceneObject* carrierObj, const engine::Vector3& position);
  void ConstructFromTable(int64_t uuid, const lua::LuaTable& table);

 private:
  friend class SkillFactory;

  // The skill object's scene object arrived (or none could be made): a particle instance is
  // reset and turned, then the skill plays.
  void OnSkillObjReady(engine::SceneObject* obj);
  // An instance that ended while being constructed is destroyed now, its constructor done.
  void FinishConstruction();
  bool EndedInConstruction() const { return m_endedInConstruction; }
  bool InConstruction() const { return m_inConstruction; }

  bool m_inConstruction = true;
  bool m_endedInConstruction = false;
};

}  // namespace orvessa
