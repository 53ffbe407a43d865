#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "resources/cache/KBehaviour.h"
#include "resources/cache/WorkerThreadSet.h"

namespace orvessa {

// The process-wide component that runs calls queued for the main thread, once per frame, and
// stops the registered worker threads at quit and when it is destroyed. Worker threads are
// registered from C++ through KAsyncWorkers; the scripts queue calls and stop the workers.
class KAsyncManager : public KBehaviour {
  ENGINE_COMPONENT(KAsyncManager)

 public:
  using Callback = std::function<void()>;

  ~KAsyncManager() override;

  // The manager, made on first use on a new object "[AsyncManager]" kept across scene loads;
  // null while the application is not running or is quitting, and off the main thread.
  static KAsyncManager* Instance();

  // Queues `callback` for the next tick. Callable from any thread (a worker posts its results
  // back this way); the call itself always runs on the main thread.
  void AddMainThreadCallback(const Callback& callback);

  // Asks every registered worker to stop and waits for each to end; the set is empty
  // afterwards. Main thread only.
  void StopAllThreads();

 protected:
  void OnTick() override;
  void OnQuit() override;
  void OnDestroy() override;

 private:
  friend class KAsyncWorkers;

  static inline engine::Ref<KAsyncManager> _instance;
  std::mutex callbacksMutex_;
  std::vector<Callback> _mainThreadCallbacks;
  WorkerThreadSet _threads;
};

// The C++ door for registering worker threads with the manager, so they are stopped with it.
// Scripts never run on a worker, so this is not part of their surface.
class ORVESSA_INTERNAL KAsyncWorkers {
 public:
  // Runs `work` on a new worker thread of `manager`; `work` checks its stop token between
  // steps and returns once a stop is requested. Main thread only.
  static void Start(KAsyncManager& manager, WorkerThreadSet::Work work);
  static int Count(const KAsyncManager& manager);
};

}  // namespace orvessa
