/*
 * Reuses component copies through two static maps keyed by instance id: objectLookup holds the
 * idle queue of each template, and prefabLookup ties each copy handed out to its template.
 * CreatePool has to come before Spawn for copies to be tracked. SpawnOf then moves a copy from the
 * first map to the second, and RecycleOf moves it back. The pool component itself only supplies
 * the parent for idle copies.
 */
#include "resources/cache/ObjectPool.h"

#include "core/lua/PersistentHost.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"

namespace orvessa {
namespace {

// A copy that is gone, or will be gone at the end of this frame, is not handed out again.
bool IsReusable(const engine::Ref<engine::Component>& copy) {
  return IsUsableHost(copy.Get());
}

}  // namespace

const engine::TypeInfo& ObjectPool::StaticType() {
  static const engine::TypeInfo type("ObjectPool", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<ObjectPool>(); });
  return type;
}

ObjectPool* ObjectPool::instance() {
  if (ObjectPool* pool = _instance.Get()) return pool;
  ObjectPool* pool = CreatePersistentHost<ObjectPool>("ObjectPool");
  if (!pool) {
    engine::Debug::LogError("ObjectPool: no player runs, the pool cannot be made");
    return nullptr;
  }
  pool->GetTransform()->SetPositionAndRotation(engine::Vector3{}, engine::Quaternion::Identity());
  _instance = engine::Ref<ObjectPool>(pool);
  return pool;
}

void ObjectPool::CreatePoolOf(engine::Component* prefab) {
  if (!prefab) {
    engine::Debug::LogError("ObjectPool.CreatePool: no template");
    return;
  }
  // An existing list is left alone, so a repeated CreatePool keeps its idle copies.
  objectLookup.try_emplace(prefab->GetInstanceID());
}

engine::Component* ObjectPool::SpawnOf(engine::Component* prefab, const engine::Vector3& position,
                                       const engine::Quaternion& rotation) {
  if (!prefab) {
    engine::Debug::LogError("ObjectPool.Spawn: no template");
    return nullptr;
  }
  auto list = objectLookup.find(prefab->GetInstanceID());
  // This clone gets no prefabLookup entry, which is why RecycleOf later destroys it.
  if (list == objectLookup.end()) return engine::InstantiateComponent(prefab, position, rotation);

  engine::Component* obj = nullptr;
  // Takes the copy that was recycled first and drops unusable ones for good. With a destroyed copy
  // ahead of a live one, the first is popped and discarded, the second is handed out and the list
  // ends empty.
  while (!obj && !list->second.empty()) {
    engine::Ref<engine::Component> idle = list->second.front();
    list->second.pop_front();
    if (IsReusable(idle)) obj = idle.Get();
  }
  if (obj) {
    engine::Transform* transform = obj->GetTransform();
    // The parent is cleared first so that the local position and rotation act as world values;
    // activation comes last, when the copy is already in place.
    transform->SetParent(nullptr);
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
    obj->GetSceneObject()->SetActive(true);
  } else {
    obj = engine::InstantiateComponent(prefab, position, rotation);
    if (!obj) return nullptr;
  }
  prefabLookup[obj->GetInstanceID()] = prefab->GetInstanceID();
  return obj;
}

void ObjectPool::RecycleOf(engine::Component* obj) {
  if (!obj) {
    engine::Debug::LogError("ObjectPool.Recycle: no object");
    return;
  }
  auto tracked = prefabLookup.find(obj->GetInstanceID());
  if (tracked == prefabLookup.end()) {
    engine::Destroy(obj->GetSceneObject());
    return;
  }
  // The id is read before the erase, which invalidates the iterator. With the entry gone, a second
  // Recycle of the same copy takes the destroy branch above and does not list it twice.
  const int32_t prefabId = tracked->second;
  prefabLookup.erase(tracked);
  objectLookup[prefabId].push_back(engine::Ref<engine::Component>(obj));
  if (ObjectPool* pool = instance()) obj->GetTransform()->SetParent(pool->GetTransform());
  obj->GetSceneObject()->SetActive(false);
}

int ObjectPool::CountOf(engine::Component* prefab) {
  if (!prefab) return 0;
  // Uses find because operator[] would create a list, and SpawnOf would then start tracking the
  // template's copies.
  auto list = objectLookup.find(prefab->GetInstanceID());
  return list == objectLookup.end() ? 0 : static_cast<int>(list->second.size());
}

// A copy still handed out loses its entry, so recycling it later destroys it.
void ObjectPool::Clear() {
  objectLookup.clear();
  prefabLookup.clear();
}

}  // namespace orvessa
