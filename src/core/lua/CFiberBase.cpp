#include "core/lua/CFiberBase.h"

#include <utility>

#include "core/helper/Log.h"
#include "core/lua/CFiber.h"

namespace orvessa {

namespace {

// The predicate of the wait YieldOn returns. Its type is what tells the scheduler that a
// routine waits on a CFiberBase rather than on an ordinary predicate.
struct FiberBaseWait {
  std::shared_ptr<CFiberBase> base;
  bool operator()() const { return base->IsFinish; }
};

}  // namespace

engine::Routine CFiberBase::DoRun() {
  return Run(shared_from_this());
}

engine::Routine CFiberBase::Run(std::shared_ptr<CFiberBase> self) {
  self->IsFinish = false;
  engine::Routine wait = self->Wait();
  for (;;) {
    engine::StepResult step = wait.Step();
    if (step.ended) break;
    co_yield std::move(step.yielded);
  }
  self->IsFinish = true;
}

engine::Yield YieldOn(CFiberBase& base) {
  return engine::Yield::Until(FiberBaseWait{base.shared_from_this()});
}

std::shared_ptr<CFiberBase> FiberBaseYielded(const engine::Yield& yielded) {
  if (yielded.Kind() != engine::YieldKind::Until) return nullptr;
  const engine::Yield::Predicate predicate = yielded.Condition();
  const FiberBaseWait* wait = predicate.target<FiberBaseWait>();
  return wait ? wait->base : nullptr;
}

engine::RoutineHandle CFiberBase::StartCoroutine(engine::Routine routine) {
  CFiber* scheduler = CFiber::Instance();
  if (!scheduler) {
    Log::Error("CFiberBase.StartCoroutine: no player is running");
    return {};
  }
  return scheduler->StartRoutine(std::move(routine));
}

}  // namespace orvessa
