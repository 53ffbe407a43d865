#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/EffectAttrParams.h"
#include "battle/EnumSkillObjectType.h"
#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

class ISkill;
class ISkillFactory;
class ISkillObj;
class SkillFactory;

// The skill manager of the running scene, a component singleton: it owns the factory and
// registry of the live skills and effects, and holds the skill scene's resources. Showing the
// static selection mark comes with the battle presentation; closing it is here. Main thread
// only.
class SkillMgr : public ComponentSingleton<SkillMgr> {
  ENGINE_COMPONENT(SkillMgr)

 public:
  // Makes the factory; the first manager to wake becomes the instance and runs Init.
  SkillMgr();
  ~SkillMgr() override;
  SkillMgr(const SkillMgr&) = delete;
  SkillMgr& operator=(const SkillMgr&) = delete;

  // A common effect from the parameters, registered under their uuid (the factory's
  // CreateCommonEffect). Without parameters: an error line and nothing made.
  void CreateCommonEffect(const std::shared_ptr<EffectAttrParams>& params,
                          EnumSkillObjectType objectType, engine::SceneObject* carrier,
                          const engine::Vector3& position);

  // Hides the static selection mark: when the mark's copy is shown (its object exists), the copy
  // is switched off, destroyed and forgotten; otherwise nothing. The march manager calls it on
  // every primary press.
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

 private:
  friend struct SkillMgrAccess;

  // "se_<skill id>.prefab".
  static std::string GetSkillResName(int64_t skillID);
  // The root's child at `index`, or null (with an error line) without root or child.
  engine::SceneObject* GetRootChild(size_t index);

  void OnWake() override;

  bool m_isInit = false;
  // The factory and registry of the live skills.
  std::shared_ptr<SkillFactory> m_skillFactory;

  // The shown copy of the static selection mark; none while no mark is shown. The marks that
  // place it come with the battle presentation.
  engine::Ref<engine::SceneObject> m_staticObjSelectEffectCopy;
};

}  // namespace orvessa
