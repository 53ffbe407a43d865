/*
 * Implements the cached lookups, self-destruction and the quit and destroy notices that derived
 * components share. OnQuit sets the static flag that Delete and KAsyncManager::Instance read. An
 * override such as KAsyncManager's calls the versions here first, because the flag is set and the
 * events are raised only in them.
 */
#include "resources/cache/KBehaviour.h"

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

const engine::TypeInfo& KBehaviour::StaticType() {
  static const engine::TypeInfo type("KBehaviour", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<KBehaviour>(); });
  return type;
}

engine::Transform* KBehaviour::CachedTransform() {
  if (!_cachedTransform) _cachedTransform = engine::Ref<engine::Transform>(GetTransform());
  return _cachedTransform.Get();
}

engine::SceneObject* KBehaviour::CachedSceneObject() {
  if (!_cacheSceneObject) _cacheSceneObject = engine::Ref<engine::SceneObject>(GetSceneObject());
  return _cacheSceneObject.Get();
}

void KBehaviour::Delete(float delay) {
  if (_isApplicationQuited) return;
  engine::Destroy(CachedSceneObject(), delay);
}

void KBehaviour::DeleteSelfComponent() {
  engine::Destroy(this);
}

// StaticDestroyEvent keeps its handlers; only the quit flags and the quit callback are reset.
void KBehaviour::ResetStatics() {
  _isApplicationQuited = false;
  quitAnnounced_ = false;
  ApplicationQuitEvent = nullptr;
}

void KBehaviour::OnDestroy() {
  IsDestroyed = true;
  // The events are copied first: a handler may drop the last holder of either.
  const std::shared_ptr<KBehaviourEvent> own = DestroyEvent;
  if (own->HasHandlers()) own->Raise(this);
  const std::shared_ptr<KBehaviourEvent> shared = StaticDestroyEvent;
  if (shared->HasHandlers()) shared->Raise(this);
}

void KBehaviour::OnQuit() {
  // Limits the log line to the first notice, while the callback below runs on each one: three live
  // components give one line and three calls.
  if (!quitAnnounced_) {
    quitAnnounced_ = true;
    engine::Debug::Log("KBehaviour: the application is quitting");
  }
  // Set before the callback runs, so a Delete(delay) made from it already returns without
  // destroying anything.
  _isApplicationQuited = true;
  // A copy: the callback may replace itself.
  const std::function<void()> quit = ApplicationQuitEvent;
  if (quit) quit();
}

}  // namespace orvessa
