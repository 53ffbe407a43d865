#include "ui/components/UIHoldDownObject.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& UIHoldDownObject::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIHoldDownObject", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIHoldDownObject>(); });
    info.AddField(engine::MakeField("_startTime", &UIHoldDownObject::_startTime));
    info.AddField(engine::MakeField("_interval", &UIHoldDownObject::_interval));
    info.AddField(engine::MakeField("_onLongpress", &UIHoldDownObject::_onLongpress));
    return info;
  }();
  return type;
}

unsigned UIHoldDownObject::HandledPointerEvents() const {
  return engine::ui::kPointerDown | engine::ui::kPointerUp;
}

void UIHoldDownObject::OnPointerDown(engine::ui::PointerEventData& /*data*/) {
  held_ = true;
  raised_ = false;
  since_ = engine::Time::TimeSeconds();
}

void UIHoldDownObject::OnPointerUp(engine::ui::PointerEventData& /*data*/) {
  held_ = false;
}

void UIHoldDownObject::OnDisable() {
  held_ = false;
}

void UIHoldDownObject::OnTick() {
  if (!held_) return;
  const float now = engine::Time::TimeSeconds();
  const float wait = raised_ ? _interval : _startTime + _interval;
  if (now - since_ <= wait) return;
  raised_ = true;
  since_ = now;
  _onLongpress.Invoke();
}

}  // namespace orvessa
