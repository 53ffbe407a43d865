/*
 * Carries calls from other threads to the main thread and ends worker threads together with the
 * manager. AddMainThreadCallback appends under callbacksMutex_, and OnTick takes the whole batch
 * and runs it in queue order. Workers enter through KAsyncWorkers and sit in _threads, which is
 * stopped at quit, on destruction of the component and again in the destructor.
 */
#include "resources/cache/KAsyncManager.h"

#include <utility>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

const engine::TypeInfo& KAsyncManager::StaticType() {
  static const engine::TypeInfo type("KAsyncManager", &KBehaviour::StaticType(),
                                     [] { return std::make_unique<KAsyncManager>(); });
  return type;
}

// Stops the set directly, since the thread check in StopAllThreads could return early. Workers may
// call AddMainThreadCallback, so they have to end before the mutex and the queue are destroyed.
KAsyncManager::~KAsyncManager() {
  _threads.StopAll();
}

KAsyncManager* KAsyncManager::Instance() {
  if (!engine::Application::IsMainThread()) {
    engine::Debug::LogError("KAsyncManager.Instance: called off the main thread");
    return nullptr;
  }
  // Tested before the cached _instance, so even an existing manager is not handed out during quit
  // or without a player.
  if (!engine::Application::IsPlaying() || engine::Application::IsQuitting() ||
      IsApplicationQuited() || !engine::Player::Current()) {
    return nullptr;
  }
  if (KAsyncManager* manager = _instance.Get()) return manager;
  engine::SceneObject* object = engine::SceneObject::Create("[AsyncManager]");
  if (!object) return nullptr;
  engine::SceneManager::KeepAcrossSceneLoads(object);
  KAsyncManager* manager = object->GetOrAddComponent<KAsyncManager>();
  _instance = engine::Ref<KAsyncManager>(manager);
  return manager;
}

void KAsyncManager::AddMainThreadCallback(const Callback& callback) {
  // An empty std::function would throw when OnTick called it, so it never enters the queue.
  if (!callback) return;
  const std::lock_guard<std::mutex> lock(callbacksMutex_);
  _mainThreadCallbacks.push_back(callback);
}

void KAsyncManager::StopAllThreads() {
  if (!engine::Application::IsMainThread()) {
    engine::Debug::LogError("KAsyncManager.StopAllThreads: called off the main thread");
    return;
  }
  _threads.StopAll();
}

void KAsyncManager::OnTick() {
  std::vector<Callback> due;
  {
    const std::lock_guard<std::mutex> lock(callbacksMutex_);
    // Swapping exchanges the buffers without copying a callback, so the lock is held only briefly
    // and the queue is left empty for new calls.
    due.swap(_mainThreadCallbacks);
  }
  // Run outside the lock, so a call may queue another (it runs next frame) and workers are
  // never held up by main-thread work.
  for (const Callback& callback : due) callback();
}

void KAsyncManager::OnQuit() {
  KBehaviour::OnQuit();
  StopAllThreads();
}

void KAsyncManager::OnDestroy() {
  KBehaviour::OnDestroy();
  StopAllThreads();
}

void KAsyncWorkers::Start(KAsyncManager& manager, WorkerThreadSet::Work work) {
  if (!engine::Application::IsMainThread()) {
    engine::Debug::LogError("KAsyncWorkers.Start: workers are registered on the main thread");
    return;
  }
  if (!work) {
    engine::Debug::LogError("KAsyncWorkers.Start: no work given");
    return;
  }
  manager._threads.Start(std::move(work));
}

int KAsyncWorkers::Count(const KAsyncManager& manager) {
  return manager._threads.Count();
}

}  // namespace orvessa
