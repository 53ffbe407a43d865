#pragma once

#include <cstdint>
#include <string>

#include "battle/ISkillObj.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// A frame skill's object: a plain clone of the skill root's frame template, parented under the
// root as "skill_<uuid>" with a SkillBehaviour and a sprite renderer. Ready as soon as it is
// made.
class SkillFrame : public ISkillObj {
 public:
  // The ids are not kept: a frame object knows no uuid.
  SkillFrame(int64_t uuid, int64_t skillID);

  // Always 0.
  int64_t GetUUID() override;
  engine::SceneObject* GetObj() override;
  SkillBehaviour* GetSkillBehaviour() override;
  // Calls `callback` with the clone before returning. Without a skill root or frame template
  // it raises an error to the caller (no callback).
  void Create(int64_t uuid, int64_t skillID, const std::string& resName,
              ReadyCallback callback) override;
  void Destroy() override;

 private:
  engine::Ref<engine::SceneObject> m_obj;
  engine::Ref<SkillBehaviour> m_skillBehaviour;
};

}  // namespace orvessa
