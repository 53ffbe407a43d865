#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/ISkillObj.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// A particle skill's object: an instance of a particle effect template from the asset cache,
// parented under the skill root as "skill_particle_<skill id>" with a SkillBehaviour. The
// instance arrives in a later frame; one arriving after Destroy goes straight back to the
// asset cache. Always made as a shared pointer (the pending load holds a weak one).
class SkillParticle : public ISkillObj, public std::enable_shared_from_this<SkillParticle> {
 public:
  // Keeps the uuid when both ids are greater than 0, else 0.
  SkillParticle(int64_t uuid, int64_t skillID);

  int64_t GetUUID() override;
  engine::SceneObject* GetObj() override;
  SkillBehaviour* GetSkillBehaviour() override;
  // Asks the asset cache for the template ("<resName>.prefab", or "se_<skill id>.prefab"
  // without a name) and calls `callback` when the instance arrives, with null when none could
  // be made.
  void Create(int64_t uuid, int64_t skillID, const std::string& resName,
              ReadyCallback callback) override;
  void Destroy() override;

 private:
  // Takes the arrived instance (or null) and calls the ready callback once.
  void OnInstanceArrived(engine::SceneObject* instance, int64_t skillID);

  int64_t m_uuid = 0;
  engine::Ref<engine::SceneObject> m_obj;
  engine::Ref<SkillBehaviour> m_skillBehaviour;
  ReadyCallback m_createCallback;
  // Counts requests and Destroy calls: an instance arriving for an older count (its object was
  // destroyed or asked again) goes straight back to the asset cache.
  uint64_t m_loadToken = 0;
};

}  // namespace orvessa
