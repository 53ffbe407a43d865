#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/lua/EnumGameEvent.h"
#include "core/lua/GEventArgs.h"
#include "core/lua/GameEventMgr.h"
#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The touch control of marches, a component on the march root template "TroopsObj" (the march
// manager adds it when the template lacks one). Here: the flag the scene input dispatcher reads,
// the zoom level the march manager passes on, and the internal events of march control (0 to 18
// and 20) it hears while enabled, kept in the order they came; the selection, drags, long
// presses and preview routes that answer them come with the march touch control. Main thread
// only.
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

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct TroopsGuidePathAccess;

  // One event heard: its number and its argument object (a copy of the raiser's, of the same
  // class: TroopsOPEventArgs, TroopsMSOPEventArgs or the plain argument list).
  struct HeardEvent {
    EnumGameEvent event;
    std::shared_ptr<const GEventArgs> args;
  };

  void Hear(EnumGameEvent event, const GEventArgs& args);

  // The bus subscriptions, kept to be removed again.
  std::vector<std::pair<EnumGameEvent, GameEventMgr::EventCallback>> subscriptions_;
  std::vector<HeardEvent> heard_;
};

}  // namespace orvessa
