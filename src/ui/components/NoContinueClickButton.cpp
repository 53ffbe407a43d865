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
    info.AddMessage("Press", &NoContinueClickButton::Press);
    return info;
  }();
  return type;
}

void NoContinueClickButton::OnEnable() {
  lastRaise_.reset();
}

void NoContinueClickButton::Press() {
  if (!IsActiveAndEnabled()) return;
  const float now = engine::Time::UnscaledTime();
  if (lastRaise_ && now - *lastRaise_ < delay) return;
  lastRaise_ = now;
  onClick.Invoke();
}

}  // namespace orvessa
