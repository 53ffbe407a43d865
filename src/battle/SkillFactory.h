#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "battle/ISkillFactory.h"
#include "core/lua/GEventArgs.h"

namespace orvessa {

class SkillBase;

// The factory of skill and effect instances and the registry of the live ones, at most one per
// uuid (negative uuids included, 0 never). Creating picks the instance class by skill type
// and the constructor form by the anchor given; removing an instance hands back its sprite
// sheet and its object. It answers the internal bus's creation (21) and destruction (23)
// events from its construction on; the handlers stay registered while the bus lives and answer
// while the factory does.
//
// Errors the Parts raise (a missing table, a uuid of 0 or less, a table without effect
// parameters) are thrown as std::runtime_error with their message; the script binding turns
// them into Lua errors. Main thread only.
class SkillFactory : public ISkillFactory, public std::enable_shared_from_this<SkillFactory> {
 public:
  using Params = std::shared_ptr<EffectAttrParams>;

  // A new factory with its bus handlers registered.
  static std::shared_ptr<SkillFactory> New();
  ~SkillFactory() override;
  SkillFactory(const SkillFactory&) = delete;
  SkillFactory& operator=(const SkillFactory&) = delete;

  // Particle: a new SkillParticle (keeping the uuid when both ids are above 0); Frame: a new
  // SkillFrame; other types: null.
  std::shared_ptr<ISkillObj> GetSkillObj(int64_t uuid, int64_t skillID,
                                         EnumSkillObjectType skillObjectType) override;
  // An instance of the skill type's class (Active, Passive, Halo; others are logged and
  // ignored) on the first anchor given: the element (id non-zero and a carrier type), the
  // carrier object, a non-zero position; without any, logged and nothing made. Then
  // registered under the record's uuid.
  void Create(const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
              int64_t elemID, EnumSkillCarrierElemType carrierElemType,
              engine::SceneObject* carrierObj, const engine::Vector3& position) override;
  // Create with a record of only the uuid and skill id.
  void CreateByElementID(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                         EnumSkillObjectType skillObjectType, int64_t elemID,
                         EnumSkillCarrierElemType carrierElemType) override;
  void CreateByCarrierObj(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                          EnumSkillObjectType skillObjectType,
                          engine::SceneObject* carrierObj) override;
  void CreateByPosition(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                        EnumSkillObjectType skillObjectType,
                        const engine::Vector3& position) override;
  // The skill of the table under its "uuid", which must be above 0 (else a raised error).
  void Create(const lua::LuaTable& table);
  // The skill of the table under `uuid`, of the class its "skillType" names (1 to 3; others
  // are logged and ignored). A missing table raises an error.
  void Create(int64_t uuid, const lua::LuaTable& table);
  void CreateByLuaTable(int64_t uuid, const lua::LuaTable& table) override;
  // A common effect registered under the record's uuid; a null record is logged.
  void CreateCommonEffect(const Params& params, EnumSkillObjectType skillObjectType,
                          engine::SceneObject* carrierObj,
                          const engine::Vector3& position) override;
  // Removes and destroys the instance of the uuid; a warning when there is none.
  void Destroy(int64_t uuid) override;
  // Removes and destroys this very instance; never another registered under its uuid. An
  // instance that is not registered (made outside the factory) is destroyed all the same once
  // it has ended, unless it is still being constructed (its constructor does it).
  void Destroy(ISkill* skill) override;
  // Destroys every instance and empties the registry; no sprite sheet is released.
  void Clear() override;

 private:
  friend struct SkillFactoryAccess;

  // Made through New only, which registers the handlers once the shared pointer exists.
  SkillFactory() = default;

  // The bus handlers: creation from a SkillEventArgs; destruction by the first value of the
  // argument array (-1 clears).
  void OnSkillCreate(const GEventArgs& args);
  void OnSkillDestroy(const GEventArgs& args);
  void RegisterEventHandlers();

  // Registers a newly made instance, unless it ended during its own construction (it is
  // already destroyed then).
  void Register(const std::shared_ptr<SkillBase>& skill);
  void AddToDict(int64_t uuid, const std::shared_ptr<ISkill>& skill);
  void RemoveFromDict(int64_t uuid);
  void RemoveFromDict(ISkill* skill);
  // Releases the entry's sheet and destroys it; the entry is already out of the registry.
  static void DisposeOf(const std::shared_ptr<ISkill>& skill);

  std::map<int64_t, std::shared_ptr<ISkill>> m_skillDict;
};

}  // namespace orvessa
