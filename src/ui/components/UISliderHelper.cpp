#include "ui/components/UISliderHelper.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/RecordCodec.h"

// How a band of "swapList" is read from and written to a template.
template <>
struct engine::FieldCodec<orvessa::SliderSwapData>
    : engine::RecordCodec<engine::FieldCodec<orvessa::SliderSwapData>, orvessa::SliderSwapData,
                          float, engine::Ref<engine::Sprite>, engine::Ref<engine::SceneObject>,
                          bool> {
  static constexpr Layout kLayout =
      MakeLayout("a slider band", {"rate", &orvessa::SliderSwapData::rate},
                 {"swapSprite", &orvessa::SliderSwapData::swapSprite},
                 {"activedObj", &orvessa::SliderSwapData::activedObj},
                 {"fillAmintion", &orvessa::SliderSwapData::fillAmintion});
};

namespace orvessa {

float SliderRate(const engine::ui::Slider& slider, float value) {
  const float maximum = slider.GetMaxValue();
  return maximum == 0.0F ? 0.0F : value / maximum;
}

const engine::TypeInfo& UISliderHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    using Helper = UISliderHelper;
    engine::TypeInfo info("UISliderHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Helper>(); });
    info.AddField(engine::MakeField("slider", &Helper::slider))
        .AddField(engine::MakeField("fillImage", &Helper::fillImage))
        .AddField(engine::MakeField("fillFieldName", &Helper::fillFieldName))
        .AddField(engine::MakeField("enableSwap", &Helper::enableSwap))
        .AddField(engine::MakeField("swapTarget", &Helper::swapTarget))
        .AddField(engine::MakeField("swapList", &Helper::swapList))
        .AddField(engine::MakeField("swapCurrent", &Helper::swapCurrent));
    return info;
  }();
  return type;
}

void UISliderHelper::OnStart() {
  if (!slider) return;
  slider->OnValueChanged().AddListener([this](float value) { OnSliderChanged(value); });
  OnSliderChanged(slider->GetValue());
}

void UISliderHelper::OnSliderChanged(float value) {
  if (!fillImage || fillFieldName.empty() || !slider) return;
  const float rate = SliderRate(*slider, value);
  if (!updateMat) {
    const engine::Material* source = fillImage->GetMaterial().Get();
    if (!source) return;
    updateMat = engine::Material::CreateCopy(*source);
    if (!updateMat) return;
    fillImage->SetMaterial(updateMat);
  }
  updateMat->SetFloat(fillFieldName, rate);
  if (enableSwap) ApplyBand(rate);
}

void UISliderHelper::ApplyBand(float rate) {
  const int32_t band =
      FirstBandCovering(swapList, rate, [](const SliderSwapData& entry) { return entry.rate; });
  if (band < 0 || band == swapCurrent) return;
  const int32_t old = swapCurrent;
  swapCurrent = band;
  bool oldAnimates = false;
  if (old >= 0 && static_cast<size_t>(old) < swapList.size()) {
    const SliderSwapData& previous = swapList[static_cast<size_t>(old)];
    if (previous.activedObj) previous.activedObj->SetActive(false);
    oldAnimates = previous.fillAmintion;
  }
  const SliderSwapData& entry = swapList[static_cast<size_t>(band)];
  if (swapTarget) {
    swapTarget->SetSprite(entry.swapSprite);
    if (entry.activedObj) entry.activedObj->SetActive(true);
  }
  if (old == -1 || oldAnimates != entry.fillAmintion) {
    updateMat->SetFloat(AnimFieldName, entry.fillAmintion ? 1.0F : 0.0F);
  }
}

}  // namespace orvessa
