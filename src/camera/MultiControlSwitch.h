#pragma once

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// Who holds a scene-input switch off. The bits are not counted: two callers that switch input
// off with the same flag share one bit, and the first of them to switch it on again clears it
// for both. All is the scene-wide switch (the toolkit's EnableSceneInput and camera moves, a
// touch that began over the interface, pop-up windows), Single the toolkit's single switches,
// AllUI the window stack's lock while a window that blocks the scene is open.
enum class MultiControlFlag : int {
  None = 0,
  All = 1,
  Single = 2,
  AllUI = 4,
};

// One input switch: the set of flags holding a component off. The component (which may be
// absent) is enabled exactly when no flag is left.
class MultiControlSwitch {
 public:
  explicit MultiControlSwitch(engine::Behaviour* attachObj = nullptr);

  // actived true clears the flag's bits, false sets them; then the governed component, when
  // there is one, is enabled exactly when no bit is left.
  void SetEnabled(bool actived, MultiControlFlag flag);
  // No bit is set.
  bool IsEnabled() const { return _value == 0; }
  // The set bits.
  ORVESSA_PROPERTY int Value() const { return _value; }
  // The governed component, or none.
  ORVESSA_PROPERTY engine::Behaviour* AttachObj() const { return _attachObj.Get(); }

 private:
  engine::Ref<engine::Behaviour> _attachObj;
  int _value = 0;
};

}  // namespace orvessa
