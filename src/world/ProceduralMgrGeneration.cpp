#include <exception>
#include <memory>
#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/objects/ProceduralBase.h"

// The streaming manager's generation: the two queues of streamed objects and the one routine
// that steps their own generation routines, a bounded amount of work per frame.

namespace orvessa {

namespace streaming_generation {

// Steps of one object's routine per frame; it goes on in the next frame after these.
constexpr int kStepsPerFrame = 3;
// Above this many entries the normal queue is compacted at the end of a pass.
constexpr std::size_t kCompactAbove = 1000;

// One step of an object's routine: true when it has more to come. A routine that fails is
// reported and counts as ended, so that one bad object cannot stop the generation of all.
bool StepHasMore(engine::Routine& routine) {
  try {
    return !routine.Step().ended;
  } catch (const std::exception& error) {
    engine::Debug::LogError(
        Format("ProceduralMgr: an object's generation failed: {0}", error.what()));
    return false;
  }
}

engine::Routine FreshRoutine(ProceduralBase& object) {
  try {
    return object.Generate();
  } catch (const std::exception& error) {
    engine::Debug::LogError(
        Format("ProceduralMgr: an object's generation failed: {0}", error.what()));
    return {};
  }
}

}  // namespace streaming_generation

void ProceduralMgr::GenerateSimple(const std::shared_ptr<ProceduralBase>& source, bool prior) {
  if (!source) {
    engine::Debug::LogWarning("ProceduralMgr.GenerateSimple: no object to generate");
    return;
  }
  if (prior) {
    _genHighQueue.push_back(source);
    return;
  }
  if (!_watting.Insert(source.get())) return;
  _genQueue.push_back(source);
}

std::shared_ptr<ProceduralBase> ProceduralMgr::TakeNextQueued(bool& queuesEmpty) {
  queuesEmpty = false;
  std::shared_ptr<ProceduralBase> next;
  if (!_genHighQueue.empty()) {
    next = std::move(_genHighQueue.front());
    _genHighQueue.pop_front();
  } else if (!_genQueue.empty()) {
    next = std::move(_genQueue.front());
    _genQueue.pop_front();
    _watting.Erase(next.get());
  } else {
    queuesEmpty = true;
  }
  return next;
}

engine::Routine ProceduralMgr::GenerateRoutine() {
  for (;;) {
    // One pass: up to _maxQueueCount objects finished or empty polls.
    int32_t finished = 0;
    bool generated = false;
    do {
      bool queuesEmpty = false;
      const std::shared_ptr<ProceduralBase> object = TakeNextQueued(queuesEmpty);
      if (queuesEmpty) {
        ++finished;
        continue;
      }
      if (!object || object->IsReleased()) continue;
      engine::Routine routine = streaming_generation::FreshRoutine(*object);
      int steps = 0;
      while (streaming_generation::StepHasMore(routine)) {
        if (++steps < streaming_generation::kStepsPerFrame) continue;
        steps = 0;
        engine::Yield nextFrame = engine::Yield::NextFrame();
        co_yield std::move(nextFrame);
      }
      ++finished;
      generated = true;
    } while (finished < _maxQueueCount);

    CompactGenQueue();
    if (generated) {
      engine::Yield nextFrame = engine::Yield::NextFrame();
      co_yield std::move(nextFrame);
    } else {
      engine::Yield endOfFrame = engine::Yield::EndOfFrame();
      co_yield std::move(endOfFrame);
    }
  }
}

void ProceduralMgr::CompactGenQueue() {
  if (_genQueue.size() <= streaming_generation::kCompactAbove) return;
  _genPool.clear();
  for (std::shared_ptr<ProceduralBase>& queued : _genQueue) {
    if (queued->IsReleased()) {
      _watting.Erase(queued.get());
      continue;
    }
    _genPool.push_back(std::move(queued));
  }
  _genQueue.clear();
  std::swap(_genQueue, _genPool);
}

void ProceduralMgr::ClearGenQueues() {
  _genHighQueue.clear();
  _genQueue.clear();
  _genPool.clear();
  _watting.Clear();
}

void ProceduralMgr::DropFromQueues(const ProceduralBase* object) {
  _watting.Erase(object);
  const auto same = [object](const std::shared_ptr<ProceduralBase>& queued) {
    return queued.get() == object;
  };
  std::erase_if(_genHighQueue, same);
  std::erase_if(_genQueue, same);
  if (_focusCity.lock().get() == object) _focusCity.reset();
}

}  // namespace orvessa
