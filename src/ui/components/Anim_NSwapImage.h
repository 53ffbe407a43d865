#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"

namespace orvessa {

// Swaps the sprite of the image on a target between a pressed and a normal look, each a
// delay of game time after it is asked for. The swaps are delayed calls by name ("PressImage",
// "NormalImage"), so a later ask never cancels an earlier one: each runs when it falls due.
// A target without an image keeps what it shows.
class Anim_NSwapImage : public engine::Behaviour {
  ENGINE_COMPONENT(Anim_NSwapImage)

 public:
  // Seconds from DoAnim to the pressed sprite.
  float PressDelay = 0.0f;
  // Seconds from RevertAnim to the normal sprite.
  float NoramlDelay = 0.0f;
  engine::Ref<engine::Sprite> NormalSprite;
  engine::Ref<engine::Sprite> PressSprite;
  // The object whose image changes; none at wake means the component's own.
  engine::Ref<engine::Transform> TargetTransform;

  // The pressed sprite, PressDelay seconds from now.
  void DoAnim();
  // The normal sprite, NoramlDelay seconds from now.
  void RevertAnim();

 protected:
  void OnWake() override;

 private:
  void PressImage();
  void NormalImage();
  void ShowSprite(const engine::Ref<engine::Sprite>& sprite);
};

}  // namespace orvessa
