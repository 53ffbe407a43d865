/*
 * Turns pointer events on an interface element into drag states for a hook. `_pressed` ties the
 * events together: a press sets it, and moves out and releases are reported only while it is set.
 * All three go through `Report`, which chooses between the hook and the log.
 */
#include "ui/components/UIPointOutWidget.h"

#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UIPointOutWidget::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIPointOutWidget", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIPointOutWidget>(); });
    // Templates set the hook; the identifiers come from the scripts.
    info.AddField(engine::MakeField("_dragHandler", &UIPointOutWidget::_dragHandler));
    return info;
  }();
  return type;
}

void UIPointOutWidget::Report(MultiDragState state, const engine::ui::PointerEventData& data,
                              const char* what) {
  if (MultiDragHelper* hook = _dragHandler.Get()) {
    // The identifier and data are read at the time of each event, so a change made during a press
    // shows up in the later reports.
    hook->OnDragInUI(state, _id, _data, data.pointerId);
  } else {
    engine::Debug::Log("UIPointOutWidget " + GetName() + " " + what + "\n");
  }
}

void UIPointOutWidget::OnPointerDown(engine::ui::PointerEventData& data) {
  Report(MultiDragState::DRAG_STATE_PRESSED, data, "Was down.");
  _pressed = true;
}

void UIPointOutWidget::OnPointerUp(engine::ui::PointerEventData& data) {
  // A release without an earlier press here is ignored.
  if (_pressed) Report(MultiDragState::DRAG_STATE_UNPRESSED, data, "Was released.");
  _pressed = false;
}

// The press stays: a release after moving out still reports.
void UIPointOutWidget::OnPointerExit(engine::ui::PointerEventData& data) {
  if (_pressed) Report(MultiDragState::DRAG_STATE_OUT, data, "was move out.");
}

}  // namespace orvessa
