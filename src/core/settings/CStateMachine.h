#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/helper/Debuger.h"
#include "core/helper/Log.h"

namespace orvessa {

// How many values a state enumeration has. By default the enumeration's last enumerator
// `Count`; specialise for an enumeration without one.
template <class STATE>
struct CStateCount {
  static constexpr int value = static_cast<int>(STATE::Count);
};

// The handler of one state: the machine calls OnInit once when it is built, OnEnter and
// OnExit when the state is entered and left, and OnBreathe on every tick spent in it.
template <class T>
class CState {
 public:
  explicit CState(T toState) : ToState(toState) {}
  virtual ~CState() = default;

  virtual void OnInit() {}
  virtual void OnEnter() {}
  virtual void OnExit() {}
  virtual void OnBreathe() {}

  // The state this handler serves.
  T ToState;
};

// A minimal state machine over an enumeration of states, owned by OBJ and ticked by it.
// State changes take effect on the next Update: the old state's OnExit, then the new state's
// OnEnter, then (on every Update) the current state's OnBreathe. Not locked; one instance
// belongs to one thread.
template <class OBJ, class STATE>
class CStateMachine {
  static_assert(std::is_enum_v<STATE>, "the states of a CStateMachine are an enumeration");

 public:
  using Handler = CState<STATE>;

  // Asserts (Debuger::Assert, which throws) that there is one handler per state value, that
  // none is missing and that the owner exists. A later handler for a state replaces an
  // earlier one; each handler's OnInit runs in array order.
  CStateMachine(OBJ* owner, STATE initialState, std::vector<std::shared_ptr<Handler>> handlers)
      : Object_(owner), CurState(initialState), LastState(initialState) {
    Debuger::Assert(static_cast<int>(handlers.size()) == CStateCount<STATE>::value,
                    "CStateMachine: {0} handlers for {1} states", handlers.size(),
                    CStateCount<STATE>::value);
    Debuger::Assert(owner != nullptr, "CStateMachine: no owner");
    for (const std::shared_ptr<Handler>& handler : handlers) {
      Debuger::Assert(handler != nullptr, "CStateMachine: a handler is missing");
      StatesHandlers[handler->ToState] = handler;
      handler->OnInit();
    }
  }

  // Makes the state current from the next Update on; setting the current state again also
  // counts as a change. A state without a handler is refused with an error line.
  void SetState(STATE state) {
    if (StatesHandlers.count(state) == 0) {
      Log::Error("CStateMachine.SetState: no handler for the state {0}",
                 static_cast<std::underlying_type_t<STATE>>(state));
      return;
    }
    LastState = CurState;
    CurState = state;
    stateChangedFlag = true;
  }

  // Called by the owner once per tick. Two SetState calls between ticks exit the state set
  // in between (which was never entered) and enter the last one.
  void Update() {
    if (stateChangedFlag) {
      if (Handler* last = Find(LastState)) last->OnExit();
      if (Handler* current = Find(CurState)) current->OnEnter();
      stateChangedFlag = false;
    }
    if (Handler* current = Find(CurState)) current->OnBreathe();
  }

  OBJ* Object_;
  STATE CurState;
  STATE LastState;
  bool stateChangedFlag = false;
  std::map<STATE, std::shared_ptr<Handler>> StatesHandlers;

 private:
  Handler* Find(STATE state) const {
    auto found = StatesHandlers.find(state);
    return found == StatesHandlers.end() ? nullptr : found->second.get();
  }
};

}  // namespace orvessa
