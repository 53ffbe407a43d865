#pragma once

#include <memory>
#include <vector>

#include "battle/EffectAttrParams.h"
#include "battle/EnumSkillObjectType.h"
#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"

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

 private:
  friend struct SkillMgrAccess;

  // The shown copy of the static selection mark; none while no mark is shown. The marks that
  // place it come with the battle presentation.
  engine::Ref<engine::SceneObject> m_staticObjSelectEffectCopy;
};

}  // namespace orvessa
