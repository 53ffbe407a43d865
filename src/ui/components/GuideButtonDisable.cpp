/*
 * Silences the button on its object, or else the toggle, by swapping its event for an empty one
 * and keeping the real event until Recover puts it back. In between, the two Add methods edit the
 * kept event, so their actions can run only after Recover.
 */
#include "ui/components/GuideButtonDisable.h"

#include <memory>
#include <utility>

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace orvessa {

const engine::TypeInfo& GuideButtonDisable::StaticType() {
  static const engine::TypeInfo type("GuideButtonDisable", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<GuideButtonDisable>(); });
  return type;
}

void GuideButtonDisable::DisableBtn() {
  if (auto* button = GetComponent<engine::ui::Button>()) {
    keptClick_ = button->OnClick();
    button->SetOnClick(engine::Event<>());
    // With a button present, a toggle on the same object is left working.
    return;
  }
  if (auto* toggle = GetComponent<engine::ui::Toggle>()) {
    keptToggle_ = toggle->OnValueChanged();
    toggle->SetOnValueChanged(engine::Event<bool>());
  }
}

void GuideButtonDisable::Recover() {
  if (keptClick_) {
    if (auto* button = GetComponent<engine::ui::Button>()) button->SetOnClick(*keptClick_);
    // Dropping the kept event ends the disabled state: another Recover does nothing.
    keptClick_.reset();
  }
  if (keptToggle_) {
    if (auto* toggle = GetComponent<engine::ui::Toggle>()) toggle->SetOnValueChanged(*keptToggle_);
    keptToggle_.reset();
  }
}

void GuideButtonDisable::AddButonCallback(std::function<void()> action, bool remove) {
  // While nothing is kept the action is dropped; it is not added to the live button.
  if (!keptClick_) return;
  if (remove) keptClick_->RemoveAllListeners();
  keptClick_->AddListener(std::move(action));
}

void GuideButtonDisable::AddToggleCallback(std::function<void(bool)> action, bool remove) {
  if (!keptToggle_) return;
  // Clearing comes first so that the new action survives it and replaces the kept listeners.
  if (remove) keptToggle_->RemoveAllListeners();
  keptToggle_->AddListener(std::move(action));
}

}  // namespace orvessa
