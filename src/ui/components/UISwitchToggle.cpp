#include "ui/components/UISwitchToggle.h"

#include <memory>

#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/ToggleTriggers.h"

namespace orvessa {

const engine::TypeInfo& UISwitchToggle::StaticType() {
  static const engine::TypeInfo type = [] {
    using Switch = UISwitchToggle;
    engine::TypeInfo info("UISwitchToggle", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Switch>(); });
    info.AddField(engine::MakeField("toggle", &Switch::toggle))
        .AddField(engine::MakeField("realAnim", &Switch::realAnim))
        .AddField(engine::MakeField("m_AnimationTriggers", &Switch::m_AnimationTriggers));
    return info;
  }();
  return type;
}

engine::Animator* UISwitchToggle::animator() const {
  if (realAnim) return realAnim.Get();
  return GetComponent<engine::Animator>();
}

void UISwitchToggle::OnWake() {
  if (!toggle) toggle = GetComponent<engine::ui::Toggle>();
}

void UISwitchToggle::OnEnable() {
  if (!toggle) return;
  if (!lastChangeAction_) {
    lastChangeAction_ = [this](bool isOn) {
      TriggerToggleAnimation(animator(), m_AnimationTriggers,
                             ToggleTriggerOf(m_AnimationTriggers, isOn));
    };
    toggle->OnValueChanged().AddListener(lastChangeAction_);
  }
  lastChangeAction_(toggle->GetIsOn());
  if (animator()) StartRoutine(AdvanceAtFrameEnd());
}

engine::Routine UISwitchToggle::AdvanceAtFrameEnd() {
  co_yield engine::Yield::EndOfFrame();
  if (engine::Animator* playing = animator()) playing->Update(1.0F);
}

}  // namespace orvessa
