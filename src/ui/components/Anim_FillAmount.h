#pragma once

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Fills an interface image from StartValue to EndValue over the duration, stepped by its own
// tick on scaled time rather than by a tween: a play's sequence is empty. BeginFillAmount()
// starts a fill; completeRemove is shown while it runs and hidden once it is done. The fill
// holds while tweens are paused. InvokeTime has no effect on this kind.
class Anim_FillAmount : public Anim_NBase {
  ENGINE_COMPONENT(Anim_FillAmount)

 public:
  float StartValue = 0.0f;
  float EndValue = 1.0f;
  // Shown when a fill begins, hidden every frame once it is done.
  engine::Ref<engine::SceneObject> completeRemove;
  // The length of the running fill, and the seconds of it gone by.
  float timeDuration = 0.0f;
  float time = 0.0f;
  // The image filled; the one on the target when a fill begins with a target set.
  engine::Ref<engine::ui::Image> targetImage;

  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_FillAmount;
  }

  // Starts a fill over Duration from StartValue.
  void BeginFillAmount();

 protected:
  void OnTick() override;
};

}  // namespace orvessa
