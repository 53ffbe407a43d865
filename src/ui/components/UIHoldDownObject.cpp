/*
 * Turns pointer events into script callbacks and a held press into a repeating one. The pointer
 * handlers maintain the pressed and dragging flags, and OnTick raises the long press while the
 * pressed flag is set and enough time has passed. Callbacks are copied to a local before the call,
 * so one that replaces its own field does not disturb the running call.
 */
#include "ui/components/UIHoldDownObject.h"

#include <memory>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace orvessa {

std::string NamesUnderPoint(const engine::Vector2& screenPoint,
                            std::vector<engine::ui::Graphic*>& hits) {
  engine::ui::EventSystem::RaycastAll(screenPoint, hits);
  // Hits on objects named Panel and Icon give "_Panel_Icon"; no hits give an empty string.
  std::string names;
  for (const engine::ui::Graphic* hit : hits) {
    if (const engine::SceneObject* object = hit->GetSceneObject()) names += "_" + object->GetName();
  }
  return names;
}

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

void UIHoldDownObject::SetInterval(float interval) {
  _interval = interval;
}

unsigned UIHoldDownObject::HandledPointerEvents() const {
  using namespace engine::ui;
  return kPointerDown | kPointerUp | kPointerClick | kPointerExit | kBeginDrag | kDrag | kEndDrag;
}

void UIHoldDownObject::OnPointerDown(engine::ui::PointerEventData& data) {
  pressData_ = data;
  _isPointDown = true;
  // Puts the reference time in the future: a press at 10.0 with a start time of 0.5 and an
  // interval of 0.1 first repeats once the time exceeds 10.6.
  _lastInvokeTime = engine::Time::TimeSeconds() + _startTime;
  if (const lua::LuaFunction f = _onPointDown; !f.IsEmpty()) f.Call();
}

void UIHoldDownObject::OnPointerUp(engine::ui::PointerEventData& /*data*/) {
  // Cleared before the drag check, so a release during a drag still ends the repeats although its
  // callback is skipped.
  _isPointDown = false;
  if (isDrag) return;
  if (const lua::LuaFunction f = _onPointUp; !f.IsEmpty()) f.Call();
}

void UIHoldDownObject::OnPointerClick(engine::ui::PointerEventData& /*data*/) {
  _isPointDown = false;
  if (const lua::LuaFunction f = _onPointerClick; !f.IsEmpty()) f.Call();
}

void UIHoldDownObject::OnPointerExit(engine::ui::PointerEventData& data) {
  if (const lua::LuaFunction f = _onPointerExit; !f.IsEmpty() && isDrag) {
    // The callback may destroy this component, so the reference is tested before the member is
    // written.
    const engine::Ref<UIHoldDownObject> self(this);
    f.Call({NamesUnderPoint(data.position, results_)});
    if (!self) return;
  }
  _isPointDown = false;
}

void UIHoldDownObject::OnBeginDrag(engine::ui::PointerEventData& /*data*/) {
  isDrag = true;
  if (const lua::LuaFunction f = _onDrag; !f.IsEmpty()) f.Call({true});
}

void UIHoldDownObject::OnDrag(engine::ui::PointerEventData& /*data*/) {
  isDrag = true;
}

void UIHoldDownObject::OnEndDrag(engine::ui::PointerEventData& /*data*/) {
  isDrag = false;
  if (const lua::LuaFunction f = _onDrag; !f.IsEmpty()) f.Call({false});
}

void UIHoldDownObject::OnDisable() {
  // Ends the hold, so enabling the component again does not resume repeating without a new press.
  _isPointDown = false;
  _lastInvokeTime = 0.0f;
}

void UIHoldDownObject::OnDestroy() {
  _onPointUp = {};
  isDrag = false;
}

void UIHoldDownObject::OnTick() {
  if (!_isPointDown) return;
  const float now = engine::Time::TimeSeconds();
  if (!(now - _lastInvokeTime > _interval)) return;
  const engine::Ref<UIHoldDownObject> self(this);
  _onLongpress.Invoke();
  if (!self) return;
  // Measured from this frame, not from the missed due time, so a long frame causes one raise and
  // no catching up.
  _lastInvokeTime = now;
  if (const lua::LuaFunction f = _onLongpressToLua; !f.IsEmpty()) f.Call();
}

}  // namespace orvessa
