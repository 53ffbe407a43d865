#pragma once

#include <cstdint>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace orvessa {

// A band of a slider up to `rangeMax` and the sprite shown in it.
struct ORVESSA_SCRIPT_TABLE SliderSwitchItem {
  float rangeMax = 0.0F;
  engine::Ref<engine::Sprite> sprite;
};

// An image that shows one sprite for an interactable slider and another for one that is not.
struct ORVESSA_SCRIPT_TABLE SliderInteractItem {
  engine::Ref<engine::ui::Image> targetImage;
  engine::Ref<engine::Sprite> spriteOn;
  engine::Ref<engine::Sprite> spriteOff;
};

// A slider that picks the sprite of an image by the band its rate falls in, and swaps the
// sprites of other images with its interactable state (the "OnInteractableChanged" message).
class UISliderSwitch : public engine::Behaviour {
  ENGINE_COMPONENT(UISliderSwitch)

 public:
  // Wired to the slider's value-changed event.
  void OnSliderChanged(float value);
  void OnInteractableChanged(bool isOn);

  engine::Ref<engine::ui::Slider> slider;
  int32_t currentIndex = -1;
  engine::Ref<engine::ui::Image> imageTarget;
  int32_t defaultIndex = 0;
  std::vector<SliderSwitchItem> spriteList;
  std::vector<SliderInteractItem> interactList;

 protected:
  void OnWake() override;
  void OnStart() override;
};

}  // namespace orvessa
