#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace orvessa {

// One stage of a slider: the band up to `rate`, the sprite shown and the object active while
// the band is current, and whether the fill animates in it.
struct ORVESSA_SCRIPT_TABLE SliderSwapData {
  float rate = 0.0F;
  engine::Ref<engine::Sprite> swapSprite;
  engine::Ref<engine::SceneObject> activedObj;
  bool fillAmintion = false;
};

// The slider's value as a fraction of its maximum; 0 for a maximum of 0, so that a slider
// without a range never divides by zero.
float SliderRate(const engine::ui::Slider& slider, float value);

// The first band whose upper bound is at least `rate`, -1 when none covers it.
template <class Entry, class Bound>
int32_t FirstBandCovering(const std::vector<Entry>& bands, float rate, Bound bound) {
  for (size_t i = 0; i < bands.size(); ++i) {
    if (bound(bands[i]) >= rate) return static_cast<int32_t>(i);
  }
  return -1;
}

// A slider that drives a shader fill (a float of the image's own material copy set to the
// slider's rate) and, optionally, stage sprites and objects by value band.
class UISliderHelper : public engine::Behaviour {
  ENGINE_COMPONENT(UISliderHelper)

 public:
  // The material's float switched on in a band whose fill animates.
  static inline std::string AnimFieldName = "_EnableAnim";

  // Sets the fill to the rate of `value` and, with `enableSwap`, applies its band.
  void OnSliderChanged(float value);

  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Image> fillImage;
  std::string fillFieldName;
  engine::Ref<engine::Material> updateMat;
  bool enableSwap = false;
  engine::Ref<engine::ui::Image> swapTarget;
  std::vector<SliderSwapData> swapList;
  int32_t swapCurrent = -1;

 protected:
  void OnStart() override;

 private:
  void ApplyBand(float rate);
};

}  // namespace orvessa
