#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/settings/Singleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace orvessa {

// A registry of skill effect objects keyed by their skill id, each hung under the owner it was
// made for. Effects come from the asset cache's template; an id holds one effect, and a second
// effect arriving for a registered id goes back to the cache. Main thread only.
class SkillEffectMgr : public Singleton<SkillEffectMgr> {
 public:
  // The registered effects by skill id.
  std::map<int32_t, engine::Ref<engine::SceneObject>> m_skiiEffectDict;

  // Asks the asset cache for an effect for the id; when it arrives and the owner still exists
  // it is named "skill_<id>", hung under the owner at scale one and registered. An id of 0 or
  // less or no owner: "Error: Create skill fail!skillID=<id>, ownerRoot=<owner>" and nothing.
  void Create(int32_t skillId, engine::Transform* owner);
  // Hands the id's effect back to the asset cache (when it still exists) and forgets the id;
  // nothing for an id that is not registered.
  void Destroy(int32_t skillId);

 private:
  friend class Singleton<SkillEffectMgr>;
  friend struct SkillEffectMgrAccess;
  SkillEffectMgr() = default;

  void OnArrived(int32_t skillId, const engine::Ref<engine::Transform>& owner,
                 engine::Object* instance);

  // The template the effects are made from: none is set, so no effect is ever made.
  std::string templatePath_;
};

}  // namespace orvessa
