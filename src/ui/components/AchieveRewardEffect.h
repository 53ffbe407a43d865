#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/routine/Routine.h"
#include "platform/ui/Image.h"

namespace orvessa {

// A reward burst: a flash at the start point, then the icons of the sprite pairs added with
// AddSprite fly one after the other from the start point to a target (each icon's flight is
// its Anim_IconEffectCurve). Flashes and icons that are done go back to two pools of idle
// objects, at most 20 each; the extra ones are destroyed.
class AchieveRewardEffect : public engine::Behaviour {
  ENGINE_COMPONENT(AchieveRewardEffect)

 public:
  // The template of one flying icon; it carries an Anim_IconEffectCurve.
  engine::Ref<engine::SceneObject> IconPrefab;
  // Where new icons are placed.
  engine::Ref<engine::Transform> parent;
  // Not read: the target comes with Play.
  engine::Vector2 end;
  // Seconds between two icons.
  float bornDelay = 0.0f;
  // Entries of `sprites` when the running burst started.
  int32_t count = 0;
  // Icon sprite, then border sprite (none: no border), per icon; cleared when a burst ends.
  std::vector<engine::Ref<engine::Sprite>> sprites;
  // The flash at the start point; its object is the template of the flash copies.
  engine::Ref<engine::ui::Image> Effect;
  // The flash's fade time (in and out) and each icon's wait before it flies.
  float EffectTime = 0.5f;
  // Idle flash objects and idle icons.
  std::vector<engine::Ref<engine::SceneObject>> cachePoolEffect;
  std::vector<engine::Ref<engine::SceneObject>> cachePoolIconPrefab;

  // Appends one icon's sprite and border sprite (either may be none).
  void AddSprite(engine::Ref<engine::Sprite> sp, engine::Ref<engine::Sprite> spBorder);
  // Starts a burst from `start` to `target` (anchored positions) and returns: the icons take
  // `startScale` when its x is above 0, and play their fade-in with `isChangeScale`.
  void Play(engine::Vector2 start, engine::Vector2 target, bool isChangeScale,
            engine::Vector3 startScale);
  // One pair of empty sprites from (0, 0) to (900, -600), no scale change.
  void Test();

 private:
  engine::Routine RealBorn(engine::Vector2 start, engine::Vector2 target, bool isChangeScale,
                           engine::Vector3 startScale);
  void Flash(engine::Vector2 start);
  void LaunchIcon(int32_t index, engine::Vector2 start, engine::Vector2 target, bool isChangeScale,
                  engine::Vector3 startScale);
  engine::SceneObject* TakeIcon();
};

}  // namespace orvessa
