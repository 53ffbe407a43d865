#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/tween/Ease.h"

namespace orvessa {

// A scattering icon: each play draws a distance, a direction and a turn, then moves the
// object out from its parent's origin while scaling it, and fades its image out after a delay
// (then deactivates it) when the two alphas differ.
class Anim_IconEffect : public engine::Behaviour {
  ENGINE_COMPONENT(Anim_IconEffect)

 public:
  // Bounds of the draws.
  float moveMax = 1.0f;
  float moveMin = 0.0f;
  float angleMin = 0.0f;
  float angleMax = 0.0f;
  float rotationMax = 0.0f;
  float rotationMin = 0.0f;
  // Uniform local scale at the end and at the start.
  float scaleEnd = 0.0f;
  float scaleStart = 0.0f;
  // The image's alpha fade: from, to, after, over (seconds).
  float alphaStart = 0.0f;
  float alphaEnd = 0.0f;
  float alphaDelay = 0.0f;
  float alphaDuaration = 0.0f;
  engine::tween::Ease moveEase = engine::tween::Ease::Unset;
  engine::tween::Ease scaleEase = engine::tween::Ease::Unset;
  // Drawn per play: distance, direction (degrees), turn (degrees).
  float moveLength = 0.0f;
  float angle = 0.0f;
  float rotation = 0.0f;
  // Not read.
  int32_t count = 0;
  // Seconds of the move and the scale.
  float duaration = 0.0f;

  void DoAnim();
  // The draws of one play.
  void Init();
  // The alpha fade of the image, then SetUnActive.
  void DoFade();
  void SetUnActive();
};

}  // namespace orvessa
