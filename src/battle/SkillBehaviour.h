#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "resources/loaders/LoaderResult.h"

namespace orvessa {

class EffectAttrParams;
class ISkill;

// Places and plays one skill object: on a carrier it then follows, or at a point; with the
// record's scale, facing, turned offset and the global battle offset. After the per-frame
// ticks it steps the sprite frames (frame skills) or counts the play time (objects without
// frames) and ends its instance when the animation or the time is over. It points at the
// instance it plays without owning it; the instance stops it (End) before going away.
class SkillBehaviour : public engine::Behaviour {
  ENGINE_COMPONENT(SkillBehaviour)

 public:
  using Sprites = LoaderResult::SharedSprites;

  // Places the object for `skill` from `params`: on `carrier` (followed from then on) or at a
  // non-zero `position`. False, after an error line, for a missing instance or record, a frame
  // skill without renderer or sprites, or an instance of no object type. Resets the play state
  // first, so an object reused from the asset cache's pool starts afresh.
  bool Init(ISkill* skill, const EffectAttrParams* params, const engine::Vector3& position,
            Sprites sprites, engine::SceneObject* carrier);
  // Starts play with the instance's configured "duration" (a particle's computed play time
  // when none; −1 loops) and activates the object. False, after an error line, without an
  // instance.
  bool StartSkill();
  // Stops play and forgets the instance.
  void End();

  // The renderer of frame skills.
  engine::Ref<engine::SpriteRenderer> sr;
  // The frames, shared with the sprite-sheet pool; null or empty for objects without frames.
  Sprites sprites;
  // Kept for the scripts; not read.
  float refreshRate = 0.2f;
  // Seconds per sprite frame.
  float rate = 0.1f;
  // The sprite frame shown.
  int32_t index = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateTick() override;

 private:
  friend struct SkillBehaviourAccess;

  // Back to the state of a new behaviour: not playing, no loop, no offsets, timers at 0.
  void ResetPlayState();
  // The frame step and the timed end, once a frame while playing.
  void StepFrames(float deltaTime);
  void StepTimer(float deltaTime);
  // Ends the instance (it may free itself) and stops play.
  void FinishSkill();
  void ShowSprite();

  ISkill* m_skill = nullptr;
  engine::Ref<engine::Transform> m_followTran;
  bool startFlag = false;
  bool isLoop = false;
  float m_timer = 0.0f;
  float m_durationTime = 0.0f;
  engine::Vector2 m_planeOffset;
  engine::Vector3 m_offset;
};

}  // namespace orvessa
