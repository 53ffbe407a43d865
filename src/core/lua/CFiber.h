#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

class CFiberBase;

// A scheduler of routines with its own time scale and integer ids, stepped from its
// component's tick. Each tick runs a number of passes set by TimeScale: above 1 the scale
// rounded to the nearest whole number (halves to even), below 1 one pass on every n-th tick
// only (n = 1 / scale rounded the same way), exactly 1 one pass. A pass admits the routines
// played since the last pass, steps every routine that is not suspended in id order, then
// drops the routines that ended or were killed.
//
// What a step yields decides what follows: the next frame (a plain co_yield nullptr) steps it
// again on the next pass; any other engine wait suspends it while the engine carries out the
// wait on this component; YieldOn(CFiberBase) suspends it while the object's DoRun runs
// as a routine of this scheduler. A routine that throws ends the tick with its error (the
// engine logs it); the others are stepped on the next tick. Main thread only.
class CFiber : public engine::Behaviour {
  ENGINE_COMPONENT(CFiber)

 public:
  // The scheduler; made on a new object "CFiber", kept across scene loads, when there is none
  // (or the last one was destroyed or is about to be). Null when no player runs.
  static CFiber* Instance();

  // Gives the routine the next id, runs its first step at once, and admits it at the next
  // pass. An error in the first step goes to the caller.
  int PlayCoroutine(engine::Routine routine);
  // The same for a Lua function run as a routine (lua::ToRoutine: a yielded number waits that
  // many scaled seconds, anything else the next frame). Its errors are reported by the call
  // layer and end it; nil ends it at once after a log line.
  int PlayCoroutine(const lua::LuaFunction& function);
  // Suspends the routine for good and drops it at the end of a pass; true. An id that was
  // never given out or whose routine is gone already throws std::out_of_range.
  bool KillCoroutine(int id);
  // Offered for callers; they change nothing and return true.
  bool PauseCoroutine(int id);
  bool ResumeCoroutine(int id);

  // Must stay above 0: a tick with any other value fails its assertion and steps nothing.
  float TimeScale = 1.0f;

 protected:
  void OnWake() override;
  void OnTick() override;

 private:
  struct CCoroutineWrapper {
    bool Suspend = false;
    int CoroutineId = 0;
    engine::Routine CoroutineFunc;
    // Ended or killed: never admitted, stepped or woken again.
    bool dropped = false;
  };
  using Record = std::shared_ptr<CCoroutineWrapper>;

  int PassesThisTick() const;
  // False when a step destroyed this component (the caller must stop touching it).
  bool RunPass();
  void StepRoutine(const Record& record);
  void WaitOnEngine(const Record& record, engine::Yield wait);
  void WaitOnFiberBase(const Record& record, std::shared_ptr<CFiberBase> base);
  static engine::Routine WakeAfter(Record record, engine::Yield wait);
  static engine::Routine WakeWhenFinished(Record record, std::shared_ptr<CFiberBase> base);

  static inline engine::Ref<CFiber> instance_;
  static inline int idCounter_ = 0;

  std::deque<Record> admission_;
  std::deque<Record> deletion_;
  std::map<int, Record> routines_;
  int64_t tickCount_ = 0;
};

}  // namespace orvessa
