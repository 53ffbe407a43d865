#pragma once

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace orvessa {

// Couples a toggle and a slider: the toggle makes the slider interactable (and tells a
// "OnInteractableChanged" receiver on the slider's object), and a slider moved above 0 turns
// the toggle on (to 0, off).
class UIToggleBounder : public engine::Behaviour {
  ENGINE_COMPONENT(UIToggleBounder)

 public:
  // The slider's interactable flag; false without a slider.
  ORVESSA_PROPERTY bool onToggleChange() const;
  void SetonToggleChange(bool value);
  // Wired to the slider's value-changed event.
  void OnSliderValueChanged(float value);

  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Image> switchTarget;
  engine::Ref<engine::Sprite> spriteOn;
  engine::Ref<engine::Sprite> spriteOff;
  engine::Ref<engine::ui::Toggle> toggle;
};

}  // namespace orvessa
