#pragma once

#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// The flight of one reward icon: from a start point shifted by a random offset to an end
// point (anchored positions), with `easeType`, while an inner node swings out to one side and
// back. At the end the callback gets the icon's object; without a callback the icon is
// destroyed.
class Anim_IconEffectCurve : public engine::Behaviour {
  ENGINE_COMPONENT(Anim_IconEffectCurve)

 public:
  using Callback = std::function<void(engine::SceneObject*)>;

  // Half-extent of the random start offset.
  engine::Vector2 offsetRandom;
  engine::Vector2 end;
  engine::Vector2 start;
  // Bounds of the flight time, and the time drawn for this flight.
  float durationMin = 1.0f;
  float durationMax = 1.4f;
  float duration = 0.0f;
  // Bounds of the sideways swing length.
  float randomLengthMin = 10.0f;
  float randomLengthMax = 50.0f;
  // Not read.
  float randomPointNormalizeMin = 0.3f;
  float randomPointNormalizeMax = 0.7f;
  // The sideways swing of this flight.
  engine::Vector2 controlPoint;
  // The inner node that swings sideways.
  engine::Ref<engine::ui::RectTransform> subNode;
  // Its image shows the icon sprite.
  engine::Ref<engine::ui::RectTransform> subNodeSprite;
  // Its image shows the border sprite.
  engine::Ref<engine::ui::RectTransform> subNodeBorder;
  // The border background, shown only with a border.
  engine::Ref<engine::ui::RectTransform> subBG;
  engine::tween::Ease easeType = engine::tween::Ease::InSine;
  // Run once with the icon's object when the flight ends.
  Callback callback;

  // Places the icon at `_start` plus the random offset and flies it to `_end` after `delay`
  // seconds (the delayed call "Init").
  void DoAnim(engine::Vector2 _start, engine::Vector2 _end, float delay, Callback cb);
  // The flight itself: draws duration, swing length and side, then starts the swing and the
  // move.
  void Init();

 private:
  void Arrived();
};

}  // namespace orvessa
