#include "ui/components/UISliderSwitch.h"

#include <memory>
#include <variant>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/RecordCodec.h"
#include "ui/components/UISliderHelper.h"

// How the entries of "spriteList" and "interactList" are read from and written to a template.
template <>
struct engine::FieldCodec<orvessa::SliderSwitchItem>
    : engine::RecordCodec<engine::FieldCodec<orvessa::SliderSwitchItem>, orvessa::SliderSwitchItem,
                          float, engine::Ref<engine::Sprite>> {
  static constexpr Layout kLayout =
      MakeLayout("a slider sprite band", {"rangeMax", &orvessa::SliderSwitchItem::rangeMax},
                 {"sprite", &orvessa::SliderSwitchItem::sprite});
};

template <>
struct engine::FieldCodec<orvessa::SliderInteractItem>
    : engine::RecordCodec<engine::FieldCodec<orvessa::SliderInteractItem>,
                          orvessa::SliderInteractItem, engine::Ref<engine::ui::Image>,
                          engine::Ref<engine::Sprite>, engine::Ref<engine::Sprite>> {
  static constexpr Layout kLayout = MakeLayout(
      "a slider interact image", {"targetImage", &orvessa::SliderInteractItem::targetImage},
      {"spriteOn", &orvessa::SliderInteractItem::spriteOn},
      {"spriteOff", &orvessa::SliderInteractItem::spriteOff});
};

namespace orvessa {

const engine::TypeInfo& UISliderSwitch::StaticType() {
  static const engine::TypeInfo type = [] {
    using Switch = UISliderSwitch;
    engine::TypeInfo info("UISliderSwitch", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Switch>(); });
    info.AddField(engine::MakeField("slider", &Switch::slider))
        .AddField(engine::MakeField("currentIndex", &Switch::currentIndex))
        .AddField(engine::MakeField("imageTarget", &Switch::imageTarget))
        .AddField(engine::MakeField("defaultIndex", &Switch::defaultIndex))
        .AddField(engine::MakeField("spriteList", &Switch::spriteList))
        .AddField(engine::MakeField("interactList", &Switch::interactList));
    info.AddMessage("OnInteractableChanged",
                    [](engine::Component& component, const engine::MessageArg& arg) {
                      const bool* isOn = std::get_if<bool>(&arg);
                      static_cast<Switch&>(component).OnInteractableChanged(isOn && *isOn);
                    });
    return info;
  }();
  return type;
}

void UISliderSwitch::OnWake() {
  if (!slider) slider = GetComponent<engine::ui::Slider>();
}

void UISliderSwitch::OnStart() {
  if (slider) OnInteractableChanged(slider->GetInteractable());
}

void UISliderSwitch::OnInteractableChanged(bool isOn) {
  for (const SliderInteractItem& item : interactList) {
    if (item.targetImage) item.targetImage->SetSprite(isOn ? item.spriteOn : item.spriteOff);
  }
}

void UISliderSwitch::OnSliderChanged(float value) {
  // The rate needs the slider's maximum.
  if (spriteList.empty() || !slider) return;
  const float rate = SliderRate(*slider, value);
  const int32_t band = FirstBandCovering(
      spriteList, rate, [](const SliderSwitchItem& entry) { return entry.rangeMax; });
  engine::Debug::Log(
      Format("-- Changed {0} {1} -> {2} / {3}\n", rate, currentIndex, band, spriteList.size()));
  if (band < 0 || band == currentIndex) return;
  currentIndex = band;
  if (imageTarget) imageTarget->SetSprite(spriteList[static_cast<size_t>(band)].sprite);
}

}  // namespace orvessa
