#pragma once

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Brightens a sprite: the tweened value is carried by the local z of an agent object (the
// component's own object) from StartValue to EndValue, and while a play runs each frame sets
// the float property "_Bright" of the sprite renderer's material to 1 + 3 × the value clamped
// to 0..1. The target is not defaulted to the parent: the template sets it.
class Anim_SpriteBright : public Anim_NBase {
  ENGINE_COMPONENT(Anim_SpriteBright)

 public:
  float StartValue = 0.0f;
  float EndValue = 1.0f;
  // The object whose local z carries the value; the component's own object from wake on.
  engine::Ref<engine::SceneObject> agentObject;
  // The renderer whose material is brightened; the one on the target when a play finds one.
  engine::Ref<engine::SpriteRenderer> targetSprite;
  // From the begin of a play to its completion.
  bool isRunning = false;

  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_FillAmount;
  }

 protected:
  void OnWake() override;
  void OnTick() override;
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
  void OnAnim_Begin() override;
  void OnAnim_Complete() override;

 private:
  // Sets "_Bright" from the agent's value (1 without an agent).
  void UpdateBrightness();
};

}  // namespace orvessa
