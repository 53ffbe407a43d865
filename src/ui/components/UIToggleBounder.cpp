/*
 * Carries state both ways between a toggle and a slider: SetonToggleChange pushes a flag to the
 * slider and the on/off image, while OnSliderValueChanged turns the slider's value back into the
 * toggle's state.
 */
#include "ui/components/UIToggleBounder.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UIToggleBounder::StaticType() {
  static const engine::TypeInfo type = [] {
    using Bounder = UIToggleBounder;
    engine::TypeInfo info("UIToggleBounder", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Bounder>(); });
    info.AddField(engine::MakeField("slider", &Bounder::slider))
        .AddField(engine::MakeField("switchTarget", &Bounder::switchTarget))
        .AddField(engine::MakeField("spriteOn", &Bounder::spriteOn))
        .AddField(engine::MakeField("spriteOff", &Bounder::spriteOff))
        .AddField(engine::MakeField("toggle", &Bounder::toggle));
    return info;
  }();
  return type;
}

bool UIToggleBounder::onToggleChange() const {
  return slider && slider->GetInteractable();
}

void UIToggleBounder::SetonToggleChange(bool value) {
  if (slider) {
    slider->SetInteractable(value);
    // Sent after SetInteractable, so a receiver that reads the slider finds the new state.
    slider->GetSceneObject()->SendMessage("OnInteractableChanged", value, false);
  }
  // Without both sprites the image keeps the one it has.
  if (switchTarget && spriteOn && spriteOff) switchTarget->SetSprite(value ? spriteOn : spriteOff);
}

void UIToggleBounder::OnSliderValueChanged(float value) {
  if (!toggle || !slider) return;
  const bool positive = value > 0.0F;
  // The toggle is set only when its state differs: moving from 0.3 to 0.6 with the toggle on does
  // nothing, moving to 0 switches it off.
  if (positive != toggle->GetIsOn()) toggle->SetIsOn(positive);
}

}  // namespace orvessa
