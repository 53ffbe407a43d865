/*
 * Reports to Lua what a new touch landed on, and passes pointer presses and releases to two
 * further callbacks. OnPointerDown stores the event, and OnTick uses its position for the raycast
 * when the first touch begins over the interface.
 */
#include "ui/components/UIClickRaycast.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "ui/components/UIHoldDownObject.h"

namespace orvessa {

const engine::TypeInfo& UIClickRaycast::StaticType() {
  static const engine::TypeInfo type("UIClickRaycast", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<UIClickRaycast>(); });
  return type;
}

unsigned UIClickRaycast::HandledPointerEvents() const {
  return engine::ui::kPointerDown | engine::ui::kPointerUp;
}

void UIClickRaycast::OnPointerDown(engine::ui::PointerEventData& data) {
  eventData_ = data;
  pressRecorded_ = true;
  // A local copy keeps the function alive if the script replaces the field during the call.
  if (const lua::LuaFunction f = luaFunction_clickDown; !f.IsEmpty()) f.Call();
}

void UIClickRaycast::OnPointerUp(engine::ui::PointerEventData& /*data*/) {
  if (const lua::LuaFunction f = luaFunction_clickUp; !f.IsEmpty()) f.Call();
}

void UIClickRaycast::OnDestroy() {
  luaFunction = {};
  luaFunction_clickDown = {};
  luaFunction_clickUp = {};
}

void UIClickRaycast::OnTick() {
  if (engine::Input::TouchCount() <= 0) return;
  const std::optional<engine::Touch> touch = engine::Input::GetTouch(0);
  // Began lasts one frame, so a held finger is reported once.
  if (!touch || touch->phase != engine::TouchPhase::Began) return;
  const lua::LuaFunction report = luaFunction;
  if (report.IsEmpty()) return;
  const engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
  if (!system || !system->IsPointerOverGameObject(touch->fingerId)) {
    report.Call({std::string()});
    return;
  }
  // Without a recorded press there is no position to cast from, so a fixed name is reported.
  if (!pressRecorded_) {
    report.Call({std::string("btn")});
    return;
  }
  report.Call({NamesUnderPoint(eventData_.position, results_)});
}

}  // namespace orvessa
