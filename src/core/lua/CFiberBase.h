#pragma once

#include <memory>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "platform/engine/routine/Yield.h"

namespace orvessa {

// A composite wait for routines of the fibre scheduler (CFiber): a derived class writes the
// steps of the wait as its Wait routine, and a fibre routine that yields YieldOn(object) is
// held until that routine has run to its end on the scheduler. Objects are made with make_shared
// (DoRun and YieldOn keep them alive while they are used).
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

  // Runs a routine on the scheduler's component (an engine routine, not a fibre routine).
  static engine::RoutineHandle StartCoroutine(engine::Routine routine);

 private:
  static engine::Routine Run(std::shared_ptr<CFiberBase> self);
};

// How a C++ fibre routine yields a CFiberBase, the handshake between the scheduler and the
// object (a yield has no script form, so these are no members).
//
// What a fibre routine yields to wait on `base`. Only the fibre scheduler runs the object for
// it; yielded to a plain engine routine it waits until IsFinish is set by whoever else runs
// DoRun.
engine::Yield YieldOn(CFiberBase& base);
// The object a fibre routine yielded through YieldOn, or null for any other yield.
std::shared_ptr<CFiberBase> FiberBaseYielded(const engine::Yield& yielded);

}  // namespace orvessa
