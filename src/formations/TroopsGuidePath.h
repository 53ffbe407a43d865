#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The touch control of marches, a component on the march root template "TroopsObj" (the march
// manager adds it when the template lacks one). Here: the flag the scene input dispatcher reads
// and the zoom level the march manager passes on; the selection, drags, long presses and
// preview routes come with the march touch control. Main thread only.
class TroopsGuidePath : public engine::Behaviour {
  ENGINE_COMPONENT(TroopsGuidePath)

 public:
  // True while a march drag has taken the current touch; the dispatcher consumes one swipe for
  // it and sets it back to false.
  static inline bool B_TROOP_DOWN = false;
  // The current zoom level, from OnLodChanged.
  static inline int32_t m_currLod = 0;

  // A zoom-level change, passed on by the march manager: the level is kept.
  void OnLodChanged(int32_t oldLv, int32_t newLv);
};

}  // namespace orvessa
