/*
 * Turns one event flag into one virtual call on the handler. The handler's HandledPointerEvents
 * mask is not consulted here, so filtering is up to the caller, and true means only that the flag
 * was known, not that the handler reacted.
 */
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

bool ExecuteEvent(PointerHandler& handler, unsigned flag, PointerEventData& data) {
  switch (flag) {
    case kPointerDown:
      handler.OnPointerDown(data);
      return true;
    case kPointerHeld:
      handler.OnPointerHeld(data);
      return true;
    case kPointerUp:
      handler.OnPointerUp(data);
      return true;
    case kPointerClick:
      handler.OnPointerClick(data);
      return true;
    case kBeginDrag:
      handler.OnBeginDrag(data);
      return true;
    case kDrag:
      handler.OnDrag(data);
      return true;
    case kEndDrag:
      handler.OnEndDrag(data);
      return true;
    case kSubmit:
      handler.OnSubmit();
      return true;
    case kPointerEnter:
      handler.OnPointerEnter(data);
      return true;
    case kPointerExit:
      handler.OnPointerExit(data);
      return true;
    case kDrop:
      handler.OnDrop(data);
      return true;
    case kScroll:
      handler.OnScroll(data);
      return true;
    case kSelect:
      handler.OnSelect();
      return true;
    case kDeselect:
      handler.OnDeselect();
      return true;
    // The braces limit the scope of the local, since later case labels may not jump past its
    // initialisation.
    case kMove: {
      AxisEventData none;
      handler.OnMove(none);
      return true;
    }
    case kInitializePotentialDrag:
      handler.OnInitializePotentialDrag(data);
      return true;
    // Combined flags land here as well: kPointerDown | kPointerUp is 5, which matches no case, so
    // no method is called.
    default:
      return false;
  }
}

}  // namespace engine::ui
