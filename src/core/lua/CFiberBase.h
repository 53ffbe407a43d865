#pragma once

#include <memory>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "platform/engine/routine/Yield.h"

namespace orvessa {

// A composite wait for routines of the fibre scheduler (CFiber): a derived class writes the
// steps of the wait as its Wait routine, and a fibre routine that yields AsYield() is held
// until that routine has run to its end on the scheduler. Objects are made with make_shared
// (DoRun and AsYield keep them alive while they are used).
class CFiberBase : public std::enable_shared_from_this<CFiberBase> {
 public:
  virtual ~CFiberBase() = default;

  // Set while DoRun runs the wait: false at its start, true once Wait has ended.
  bool IsFinish = false;

  // The steps of the wait; what it yields is passed on to the scheduler.
  virtual engine::Routine Wait() = 0;

  // Clears IsFinish, runs Wait step by step passing on each value it yields, and sets
  // IsFinish when Wait ends.
  engine::Routine DoRun();

  // What a fibre routine yields to wait on this object. Only the fibre scheduler runs the
  // object for it; yielded to a plain engine routine it waits until IsFinish is set by
  // whoever else runs DoRun.
  engine::Yield AsYield();

  // The object a fibre routine yielded through AsYield, or null for any other yield.
  static std::shared_ptr<CFiberBase> FromYield(const engine::Yield& yielded);

  // Runs a routine on the scheduler's component (an engine routine, not a fibre routine).
  static engine::RoutineHandle StartCoroutine(engine::Routine routine);

 private:
  static engine::Routine Run(std::shared_ptr<CFiberBase> self);
};

}  // namespace orvessa
