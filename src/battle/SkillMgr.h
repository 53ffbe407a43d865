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

// One effect the skill manager was asked to play: its parameters, the kind of object it is
// drawn with, its carrier (none for free effects) and where it plays.
class CommonEffectRecord {
 public:
  std::shared_ptr<EffectAttrParams> params;
  EnumSkillObjectType objectType = EnumSkillObjectType::None;
  engine::Ref<engine::SceneObject> carrier;
  engine::Vector3 position;
};

// The skill manager of the running scene, a component singleton. Here: the one-off effects the
// map creatures ask for, kept in order in `createdEffects`; the effect objects that play them
// come with the battle presentation, and so does showing the static selection mark; closing
// it is here. Main thread only.
class SkillMgr : public ComponentSingleton<SkillMgr> {
  ENGINE_COMPONENT(SkillMgr)

 public:
  // Records a one-off effect from the parameters at the position. Without parameters: an error
  // line and nothing recorded.
  void CreateCommonEffect(const std::shared_ptr<EffectAttrParams>& params,
                          EnumSkillObjectType objectType, engine::SceneObject* carrier,
                          const engine::Vector3& position);

  // Hides the static selection mark: when the mark's copy is shown (its object exists), the copy
  // is switched off, destroyed and forgotten; otherwise nothing. The march manager calls it on
  // every primary press.
  static void CloseStaticObjSelectEffect();

  // The effects asked for, oldest first.
  std::vector<std::shared_ptr<CommonEffectRecord>> createdEffects;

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

  // The shown copy of the static selection mark; none while no mark is shown. The marks that
  // place it come with the battle presentation.
  engine::Ref<engine::SceneObject> m_staticObjSelectEffectCopy;
};

}  // namespace orvessa
