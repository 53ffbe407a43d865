/*
 * Switches a toggle's animator to the trigger of its new state.
 */
#include "ui/components/ToggleTriggers.h"

namespace orvessa {

void TriggerToggleAnimation(engine::Animator* animator,
                            const engine::ui::AnimationTriggers& triggers,
                            const std::string& name) {
  if (!animator || !animator->IsActiveAndEnabled() || !animator->HasBoundPlayables() ||
      name.empty()) {
    return;
  }
  // Triggers stay set until consumed, so one left from an earlier state could otherwise still fire
  // beside the new one.
  animator->ResetTrigger(triggers.normalTrigger);
  animator->ResetTrigger(triggers.highlightedTrigger);
  animator->ResetTrigger(triggers.pressedTrigger);
  animator->ResetTrigger(triggers.disabledTrigger);
  animator->SetTrigger(name);
}

// The result refers into `triggers`, which has to outlive its use.
const std::string& ToggleTriggerOf(const engine::ui::AnimationTriggers& triggers, bool isOn) {
  return isOn ? triggers.normalTrigger : triggers.pressedTrigger;
}

}  // namespace orvessa
