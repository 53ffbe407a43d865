/*
 * Turns pointer events into script callbacks and separates single from double clicks. A first
 * click only arms a timer; OnTick reports it as single once the time limit passes, unless a second
 * click arrives before that and makes it a double. The drag mask is also polled in OnTick, which
 * compares the elements under the pointer with the zone names. Each callback is tested for being
 * empty before it is called.
 */
#include "ui/components/UIMTSButton.h"

#include <algorithm>
#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "ui/components/MultiTouchPointer.h"

namespace orvessa {

const engine::TypeInfo& UIMTSButton::StaticType() {
  static const engine::TypeInfo type("UIMTSButton", &engine::ui::Button::StaticType(),
                                     [] { return std::make_unique<UIMTSButton>(); });
  return type;
}

void UIMTSButton::SetDragMask(bool bActive, const lua::LuaTable& luaTable) {
  // Names are taken only while the list is empty, so a table passed in a later call changes
  // nothing but the mask switch.
  if (luaTable.IsValid() && rtsNames.empty()) {
    for (int64_t i = 1; i <= luaTable.Length(); ++i) {
      const lua::Value name = luaTable.Get(i);
      if (name.GetKind() == lua::Value::Kind::String) rtsNames.push_back(name.AsString());
    }
  }
  bDragMask = bActive;
}

void UIMTSButton::OnPointerDown(engine::ui::PointerEventData& data) {
  m_eventData = data;
  if (!_onPointDown.IsEmpty()) _onPointDown.Call();
  engine::ui::Button::OnPointerDown(data);
  // True for exactly one touch: a second finger, or a press that counts no touches, leaves it
  // false and so silences the exit callback.
  bDowned = engine::Input::TouchCount() == 1;
}

void UIMTSButton::OnPointerUp(engine::ui::PointerEventData& data) {
  engine::ui::Button::OnPointerUp(data);
}

void UIMTSButton::OnPointerExit(engine::ui::PointerEventData& data) {
  if (!_onPointerExit.IsEmpty() && bDowned) {
    std::string names;
    for (engine::ui::Graphic* hit : engine::ui::EventSystem::RaycastAll(data.position)) {
      // Every name gets a leading underscore, so hits on Icon and Panel give "_Icon_Panel"; with
      // no hits the string is empty.
      names += "_" + hit->GetSceneObject()->GetName();
    }
    _onPointerExit.Call({lua::Value(names)});
  }
  engine::ui::Button::OnPointerExit(data);
}

void UIMTSButton::OnPointerClick(engine::ui::PointerEventData& data) {
  // The base class sees the click only in this branch, so its own click handling does not run for
  // a single click.
  if (bDoubleClick) {
    if (!_onDoubleClick.IsEmpty()) _onDoubleClick.Call();
    bDoubleClick = false;
    engine::ui::Button::OnPointerClick(data);
    return;
  }
  bDoubleClick = true;
  fDoubleClickTimer = 0.0f;
}

bool UIMTSButton::ZoneUnderPointer() const {
  for (engine::ui::Graphic* hit : engine::ui::EventSystem::RaycastAll(mts_pointer::Position())) {
    const std::string& name = hit->GetSceneObject()->GetName();
    if (std::find(rtsNames.begin(), rtsNames.end(), name) != rtsNames.end()) return true;
  }
  return false;
}

void UIMTSButton::OnTick() {
  engine::ui::Button::OnTick();
  if (bDoubleClick) {
    fDoubleClickTimer += engine::Time::DeltaTime();
    // With a limit of 0.3, a timer at 0.28 and a frame of 0.03 give 0.31, and the click is
    // reported as single in that frame.
    if (fDoubleClickTimer >= fDoubleClickTimeLimit) {
      bDoubleClick = false;
      if (!_onPointerClick.IsEmpty()) _onPointerClick.Call();
    }
  }
  if (bDowned && engine::Input::TouchCount() != 1) bDowned = false;
  if (!bDragMask) return;
  // Without a callback the mask stays on here until the pointer lifts. Leaving the zones and
  // lifting in the same frame reports true and then false.
  if (!ZoneUnderPointer() && !_onDragMask.IsEmpty()) {
    _onDragMask.Call({lua::Value(true)});
    bDragMask = false;
  }
  if (mts_pointer::Lifted()) {
    // The mask is cleared before the call, so a handler that turns it on again keeps it on.
    bDragMask = false;
    if (!_onDragMask.IsEmpty()) _onDragMask.Call({lua::Value(false)});
  }
}

void UIMTSButton::OnDestroy() {
  m_eventData.reset();
  _onPointerClick = lua::LuaFunction();
  _onPointDown = lua::LuaFunction();
  _onPointUp = lua::LuaFunction();
  _onPointerExit = lua::LuaFunction();
  engine::ui::Button::OnDestroy();
}

}  // namespace orvessa
