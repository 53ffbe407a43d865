/*
 * Relays presses to onClick and drops those that come too soon after the last one.
 */
#include "ui/components/NoContinueClickButton.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& NoContinueClickButton::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("NoContinueClickButton", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<NoContinueClickButton>(); });
    info.AddField(engine::MakeField("onClick", &NoContinueClickButton::onClick));
    info.AddField(engine::MakeField("delay", &NoContinueClickButton::delay));
    info.AddField(engine::MakeField("invokeTime", &NoContinueClickButton::invokeTime));
    info.AddMessage("Press", &NoContinueClickButton::Press);
    return info;
  }();
  return type;
}

void NoContinueClickButton::OnEnable() {
  invokeTime = engine::Time::UnscaledTime();
}

void NoContinueClickButton::Press() {
  if (!IsActiveAndEnabled()) return;
  const float now = engine::Time::UnscaledTime();
  // With delay 0.2, a press relayed at 5.0 blocks one at 5.1 and lets one at 5.2 or later through,
  // subject to float rounding.
  if (!(invokeTime > 0.0f && invokeTime <= now)) return;
  onClick.Invoke();
  // Counted from the time read before the listeners ran. It replaces a value they wrote to
  // invokeTime, but a delay they changed already applies.
  invokeTime = now + delay;
}

}  // namespace orvessa
