#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/EffectAttrParams.h"
#include "battle/EnumSkillCarrierElemType.h"
#include "battle/EnumSkillObjectType.h"
#include "battle/EnumSkillType.h"
#include "battle/SkillRangeSource.h"
#include "core/settings/ComponentSingleton.h"
#include "overlays/MapMarkSelect.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

class ISkill;
class ISkillFactory;
class ISkillObj;
class SkillFactory;

// The skill manager of the running scene, a component singleton: the one entry point through
// which scripts and engine code create and destroy skills and effects (through the internal
// event bus or directly on the factory it owns), show skill range indicators and the ring that
// marks a selected static object. It also holds the skill scene's resources. Main thread only.
class SkillMgr : public ComponentSingleton<SkillMgr> {
  ENGINE_COMPONENT(SkillMgr)

 public:
  // Makes the factory; the first manager to wake becomes the instance and runs Init.
  SkillMgr();
  ~SkillMgr() override;
  SkillMgr(const SkillMgr&) = delete;
  SkillMgr& operator=(const SkillMgr&) = delete;

  // --- the script entry points ---
  // Errors raised while an event-raised creation or removal is handled reach the caller.

  // Clears the factory: every skill destroyed; the factory itself stays.
  void DestroySkillFactory();
  // Raises the skill creation event with these fields and no table.
  static void CreateSkillByEvent(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                                 EnumSkillObjectType skillObjectType, int64_t elemID,
                                 EnumSkillCarrierElemType carrierElemType,
                                 engine::SceneObject* carrierObj, const engine::Vector3& position);
  // Raises the skill creation event with only the skill's script table.
  static void CreateSkillByEvent(const lua::LuaTable& table);
  // Creates directly on the factory, the first anchor that is given winning: an element (id
  // non-zero, carrier type not None), a carrier object, a non-zero position. With none of them
  // nothing is made and nothing logged.
  void CreateSkill(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                   EnumSkillObjectType skillObjectType, int64_t elemID,
                   EnumSkillCarrierElemType carrierElemType, engine::SceneObject* carrierObj,
                   const engine::Vector3& position);
  // A common effect from the parameters, registered under their uuid (the factory's
  // CreateCommonEffect). Without parameters: an error line and nothing made.
  void CreateCommonEffect(const std::shared_ptr<EffectAttrParams>& params,
                          EnumSkillObjectType objectType, engine::SceneObject* carrier,
                          const engine::Vector3& position);
  // Clears the factory.
  void DestroyAllSkill();
  // The creation event for a skill on an element: no carrier object, position zero.
  static void CreateSkillByElementID(int64_t uuid, int64_t skillID, int32_t skillType,
                                     int32_t skillObjectType, int64_t elemID,
                                     int32_t carrierElemType);
  // The creation event for a skill on a carrier object: element 0, carrier type None.
  static void CreateSkillByCarrierObj(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                                      EnumSkillObjectType skillObjectType,
                                      engine::SceneObject* carrierObj);
  // The creation event for a skill at a position; a zero position becomes (0.01, 0.01, 0.01)
  // so that the skill still has an anchor.
  static void CreateSkillByPosition(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                                    EnumSkillObjectType skillObjectType,
                                    const engine::Vector3& position);
  // The creation event with the skill's script table.
  static void CreateSkillByLuaTable(const lua::LuaTable& table);
  // Kept for the scripts that call them; they do nothing.
  static void SetActiveForAllParticel(bool active);
  static void SetActiveForAllFrame(bool active);
  static void SetActiveForParticleByPriority(bool active);
  static void SetActiveForFrameByPriority(bool active);
  // Raises the skill removal event for the uuid (-1 removes every skill, without telling the
  // scripts).
  static void Destroy(int64_t uuid);
  // Raises the skill removal event for every skill; no "EVT.Skill.PlayOver" is sent.
  static void DestroyAll();
  static void DestroyAllParticle();
  static void DestroyAllFrame();

  // Receives a new copy of the range indicator source.
  using RangeObjCallback = std::function<void(engine::SceneObject* copy)>;
  // A new copy of the range indicator source to `callback` (which may be empty): at once once
  // the source is loaded, else when the one load that every waiting request shares arrives.
  // A load that brings nothing or finds no skill root logs "Error: LoadSkillRangeObj Fail!"
  // and calls nobody back.
  void GetSkillRangeObj(RangeObjCallback callback);
  // Shows a range indicator of `range` degrees for `duration` seconds, tinted (r, g, b, a), of
  // `radius`: on a battle slot's march (unit type 4, the slot index in `id`) while the arena or
  // dungeon battle runs, on the skill root's origin when neither runs, else on the world-map
  // march `id`. A non-zero `position` fixes it there; a non-zero `casterFacing` replaces the
  // march's facing. The copy is named "skillrange_<id>"; `callback` receives it before it is
  // activated. Parameters the indicator refuses destroy the copy without calling back.
  static void CreateSkillRange(int64_t id, float range, float duration, float r, float g, float b,
                               float a, float radius, int32_t unitType, float casterFacing,
                               const engine::Vector3& position, const lua::LuaFunction& callback);
  // Shows the object-select ring from the table's "cfgDiameter", "relation", "pos", "offset",
  // "sortingOrder", "offTimeLimit" and "followObject", replacing a shown ring at once. Throws
  // std::runtime_error when the ring template cannot be had (no skill root).
  static void PlayStaticObjSelectEffect(const lua::LuaTable& table);
  // Closes the object-select ring: a shown ring fades out and is destroyed once hidden; a shown
  // copy without its ring component is switched off and destroyed at once; otherwise nothing.
  // The march manager calls it on every primary press.
  static void CloseStaticObjSelectEffect();

  // --- the factory side ---

  // Makes the factory when there is none; the manager counts as initialised from then on.
  void Init();
  // The factory. Throws std::runtime_error "Error:'SkillFactory' is null! please check the init
  // function!" without one.
  std::shared_ptr<ISkillFactory> GetSkillFactory();
  // A new skill object for the object type from the factory (null for types other than Frame
  // and Particle).
  std::shared_ptr<ISkillObj> GetSkillObj(int64_t uuid, int64_t skillID,
                                         EnumSkillObjectType skillObjectType);
  // Removes the instance of a uuid above 0 from the registry, without telling the scripts;
  // other uuids do nothing.
  void DestroySkill(int64_t uuid);
  // Ends the instance: "EVT.Skill.PlayOver" with its uuid, then this very instance leaves the
  // registry and is destroyed (another instance under its uuid stays). Null does nothing.
  void DestroySkill(ISkill* skill);

  // --- the skill scene's resources ---

  // Receives a particle template instance, or null when none could be made.
  using InstanceCallback = std::function<void(engine::SceneObject* instance)>;

  // Sets GlobalBattleSkillOffset from the table's "globalBattleSkillOffset_x", "_y" and "_z"
  // (0 each when missing).
  static void InitScript(const lua::LuaTable& table);
  // Tells the scripts that the skill of the uuid ended ("EVT.Skill.PlayOver").
  static void CallLuaSkillPlayOver(int64_t uuid);
  // Switches every active particle system under `obj` to `mode`. Always false.
  bool SetParticleSkilScalingMode(engine::SceneObject* obj, engine::ParticleSystemScalingMode mode);
  // Seconds a particle skill plays without a configured duration: its longest part (particle
  // system duration plus start-delay multiplier, or the sum of an animator's clip lengths)
  // plus 1, or 2 when it has no part with a length.
  float GetParticleSkillPlayTime(engine::SceneObject* obj);
  // The scene object "SkillRoot", looked up on first need; null with an error line without one.
  engine::SceneObject* GetSkillRoot();
  // The frame template, the root's child 0 when not set.
  engine::SceneObject* GetFrameSkillObj();
  // The object-select ring template, the root's child 1 when not set.
  engine::SceneObject* GetStaticObjSelectEffect();
  // Instantiates the particle template "Prefabs/Effects/<resName>.prefab", or
  // "Prefabs/Effects/se_<skill id>.prefab" without a name, through the asset cache and hands
  // the instance to `callback` when it arrives.
  void GetParticleInstanceObject(int64_t skillID, const std::string& resName,
                                 InstanceCallback callback);
  // The same for a full template name ("<name>.prefab"); the skill id is not used. An empty or
  // unsafe name logs an error and `callback` is never called.
  void GetParticleInstanceObject(const std::string& resName, int64_t skillID,
                                 InstanceCallback callback);

  // The skill root, under which every skill object is parented.
  engine::Ref<engine::SceneObject> m_skillRoot;
  // The frame skill template.
  engine::Ref<engine::SceneObject> m_frameSkillObj;
  // The object-select ring template.
  engine::Ref<engine::SceneObject> m_staticObjSelectEffect;
  // Added to the positions of effects whose record asks for it.
  static engine::Vector3 GlobalBattleSkillOffset;

  // Unused placeholders, at positive infinity.
  engine::Vector3 m_defaultVector3 = engine::Vector3::PositiveInfinity();
  engine::Vector2 m_defaultVector2 = engine::Vector2::PositiveInfinity();
  // The ring component of the shown object-select ring copy; none while no ring is shown.
  engine::Ref<MapMarkSelect> mapMarkSelect;
  // The range indicator template.
  std::string skillRangePrefabPath = "Prefabs/Effects/skillrange.prefab";
  // The loaded range indicator source, once loaded.
  engine::Ref<engine::SceneObject> skillRangeObj;

 private:
  friend struct SkillMgrAccess;

  // Starts or joins the load of the range indicator source; `callback` then gets a copy.
  void LoadSkillRangeObj(RangeObjCallback callback);

  // "se_<skill id>.prefab".
  static std::string GetSkillResName(int64_t skillID);
  // The root's child at `index`, or null (with an error line) without root or child.
  engine::SceneObject* GetRootChild(size_t index);

  void OnWake() override;

  bool m_isInit = false;
  // The factory and registry of the live skills.
  std::shared_ptr<SkillFactory> m_skillFactory;

  // The range indicator source, loaded once for every request.
  SkillRangeSource m_skillRangeSource;
  // The shown copy of the object-select ring; none while no ring is shown.
  static engine::Ref<engine::SceneObject> cloneCache;
};

}  // namespace orvessa
