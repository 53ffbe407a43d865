// The march manager's object pools: unit objects and march roots made from the two templates
// below the manager, the parked march roots that a slow timer destroys, and the synchronous
// asset loads of the march code.

#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "core/helper/TextFormat.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/time/Time.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

namespace troops_pools {

using Queue = std::deque<engine::Ref<engine::SceneObject>>;

// Seconds of scaled time between two destructions of parked roots.
constexpr float kParkedRootLifetime = 10.0f;

bool Holds(const Queue& queue, const engine::SceneObject* obj) {
  return std::any_of(
      queue.begin(), queue.end(),
      [obj](const engine::Ref<engine::SceneObject>& held) { return held.Get() == obj; });
}

// The oldest queued object when it is still alive; else, with `isCreateNew`, a new one.
template <class Make>
engine::SceneObject* Spawn(Queue& queue, bool isCreateNew, Make&& make) {
  if (!queue.empty()) {
    engine::SceneObject* oldest = queue.front().Get();
    queue.pop_front();
    if (oldest) return oldest;
  }
  return isCreateNew ? make() : nullptr;
}

// Pools the object under the unit root, or destroys it when the pool is full or has no root.
// An object the pool holds already stays pooled once: handing it out twice would give two
// marches the same object.
bool Recycle(Queue& queue, engine::SceneObject* obj, engine::Transform* unitRoot,
             const char* operation) {
  if (!obj) return false;
  if (Holds(queue, obj)) {
    engine::Debug::LogWarning(
        Format("TroopsMgr.{0}: '{1}' is pooled already", operation, obj->GetName()));
    return false;
  }
  if (queue.size() >= static_cast<size_t>(TroopsMgr::MAX_OBJ_CACHE_NUM_GROUP) || !unitRoot) {
    engine::Destroy(obj);
    return false;
  }
  PrefabPool::SetParent(obj->GetTransform(), unitRoot);
  queue.emplace_back(obj);
  return true;
}

}  // namespace troops_pools

engine::SceneObject* TroopsMgr::NewSceneObject() const {
  engine::SceneObject* unitTemplate = UnitObj.Get();
  return unitTemplate ? engine::Instantiate(unitTemplate) : nullptr;
}

engine::SceneObject* TroopsMgr::GetTroopsObj() const {
  engine::SceneObject* rootTemplate = TroopsObj.Get();
  return rootTemplate ? engine::Instantiate(rootTemplate) : nullptr;
}

engine::SceneObject* TroopsMgr::SpawnObj(engine::Transform* parent, int32_t index,
                                         bool isCreateNew) {
  // A negative index names no child.
  if (parent && index >= 0 && index < parent->ChildCount()) {
    return parent->GetChild(index)->GetSceneObject();
  }
  return SpawnObj(isCreateNew);
}

engine::SceneObject* TroopsMgr::SpawnObj(bool isCreateNew) {
  return troops_pools::Spawn(m_objPool, isCreateNew, [this] { return NewSceneObject(); });
}

bool TroopsMgr::RecycleObj(engine::SceneObject* obj) {
  return troops_pools::Recycle(m_objPool, obj, TroopsUnitRoot.Get(), "RecycleObj");
}

engine::SceneObject* TroopsMgr::SpawnObjTroopsRoot(bool isCreateNew) {
  return troops_pools::Spawn(m_objPool_troopsRoot, isCreateNew, [this] { return GetTroopsObj(); });
}

bool TroopsMgr::RecycleObjTroopsRoot(engine::SceneObject* obj) {
  return troops_pools::Recycle(m_objPool_troopsRoot, obj, TroopsUnitRoot.Get(),
                               "RecycleObjTroopsRoot");
}

engine::Transform* TroopsMgr::GetObjChildTransform(engine::SceneObject* obj, int32_t index) {
  if (!obj || index < 0) return nullptr;
  engine::Transform* transform = obj->GetTransform();
  // The last child is never answered: in a march root it holds no unit.
  return index + 1 < transform->ChildCount() ? transform->GetChild(index) : nullptr;
}

bool TroopsMgr::RecycleWaitDestroyTroopObj(engine::SceneObject* go) {
  if (!go || m_troopWaitDestroyObjQueue.size() >= max_troopWaitDestroyObjQueue) return false;
  if (troops_pools::Holds(m_troopWaitDestroyObjQueue, go)) {
    engine::Debug::LogWarning(
        Format("TroopsMgr.RecycleWaitDestroyTroopObj: '{0}' is parked already", go->GetName()));
    return false;
  }
  go->SetActive(false);
  // Every child but the last may hold a drawn unit: it is switched off and emptied, so that
  // the march taking the root next installs its own record on a unit that holds none.
  engine::Transform* root = go->GetTransform();
  for (int i = 0; i + 1 < root->ChildCount(); ++i) {
    engine::SceneObject* child = root->GetChild(i)->GetSceneObject();
    if (child->ActiveSelf()) child->SetActive(false);
    if (TroopsUnit* unit = child->GetComponent<TroopsUnit>()) unit->ToEmpty();
  }
  m_troopWaitDestroyObjQueue.emplace_back(go);
  m_bWaitDestroyObjQueueTimer = true;
  return true;
}

engine::SceneObject* TroopsMgr::SpawnWaitDestroyTroopObj() {
  if (m_troopWaitDestroyObjQueue.empty()) return nullptr;
  if (m_troopWaitDestroyObjQueue.size() == 1) {
    m_bWaitDestroyObjQueueTimer = false;
    m_fWaitDestroyObjQueueTimer = 0.0f;
  }
  engine::SceneObject* oldest = m_troopWaitDestroyObjQueue.front().Get();
  m_troopWaitDestroyObjQueue.pop_front();
  return oldest;
}

void TroopsMgr::DestroyWaitDestroyTroopObj() {
  // A root destroyed while parked (with its scene) has nothing left to destroy.
  if (engine::SceneObject* oldest = SpawnWaitDestroyTroopObj()) {
    if (ResourceMgr* cache = ResourceMgr::Instance()) {
      cache->DestroyObj(oldest);
    } else {
      engine::Destroy(oldest);
    }
  }
  if (m_troopWaitDestroyObjQueue.empty()) {
    m_bWaitDestroyObjQueueTimer = false;
    m_fWaitDestroyObjQueueTimer = 0.0f;
  }
}

void TroopsMgr::WaitDestroyObjQueueTimer() {
  if (!m_bWaitDestroyObjQueueTimer) return;
  m_fWaitDestroyObjQueueTimer += engine::Time::DeltaTime();
  if (m_fWaitDestroyObjQueueTimer >= troops_pools::kParkedRootLifetime) {
    DestroyWaitDestroyTroopObj();
    m_fWaitDestroyObjQueueTimer = 0.0f;
  }
}

engine::Object* TroopsMgr::LoadResObject(const std::string& path) {
  if (path.empty()) return nullptr;
  // Scripts give the path: it must stay below the resource roots before any loader sees it.
  if (!engine::asset_paths::CheckRelativePath(path, "TroopsMgr.LoadResObject")) return nullptr;
  // The loader is kept (never released), so the asset it holds stays loaded for the caller.
  const std::shared_ptr<AssetFileLoader> loader = KResourceModule::LoadBundle(path, nullptr);
  if (loader && loader->AssetBundle() && loader->Asset()) return loader->Asset();
  if (loader) loader->Release();
  engine::Debug::LogError(Format("Not found res:{0}.\n", path));
  return nullptr;
}

}  // namespace orvessa
