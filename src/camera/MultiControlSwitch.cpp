/*
 * Keeps the holds on a component as bits and rewrites its enabled state after each change.
 */
#include "camera/MultiControlSwitch.h"

namespace orvessa {

MultiControlSwitch::MultiControlSwitch(engine::Behaviour* attachObj) : _attachObj(attachObj) {}

void MultiControlSwitch::SetEnabled(bool actived, MultiControlFlag flag) {
  const int bits = static_cast<int>(flag);
  if (actived) {
    _value &= ~bits;
  } else {
    _value |= bits;
  }
  // With bits 3, clearing All leaves 2: still off.
  if (engine::Behaviour* governed = _attachObj.Get()) governed->SetEnabled(_value == 0);
}

}  // namespace orvessa
