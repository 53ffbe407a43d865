/*
 * Keeps idle scene objects on one stack per pool name and hands them out again. Spawn pops the top
 * object, or clones the template through PrefabTemplateSource::Load when nothing usable is on top.
 * UnSpawn lets the object's PrefabPoolItem wind down first, then parks the object inactive under
 * the cache root and pushes it. A group pairs its stack with a set of instance ids, which is how a
 * second return is noticed, and the time of its last return decides when TryCleanPool may empty
 * it.
 */
#include "resources/cache/PrefabPool.h"

#include <limits>
#include <utility>

#include "core/helper/TextFormat.h"
#include "core/settings/LayerUtil.h"
#include "core/settings/SceneObjectExtensions.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/time/Time.h"
#include "resources/cache/PrefabPoolItem.h"
#include "sprites/SpriteResourceMgr.h"

namespace orvessa {
namespace {

constexpr const char* kCacheTag = "CloneCache";
constexpr int kCleanBudget = 200;

// An idle object counts as gone once it is destroyed or its destruction is pending: handing it
// out would give the caller an object that vanishes at the end of the frame.
bool StillExists(const engine::Ref<engine::SceneObject>& obj) {
  return obj && !obj->IsDestroyPending();
}

// The new idle root: inactive, so nothing under it ticks or draws, and on the no-draw layer.
engine::Transform* MakeIdleRoot(engine::Transform* parent) {
  engine::SceneObject* root = engine::SceneObject::Create("_CloneCacheRoot");
  root->GetTransform()->SetParent(parent, false);
  root->SetActive(false);
  LayerUtil::SetAllLayer(root->GetTransform(), LayerUtil::LayerNoDraw);
  return root->GetTransform();
}

// Hands a popped or new instance out: its PrefabPoolItem tells the components beside it.
void NotifySpawn(engine::SceneObject* obj, const std::string& name, const std::string& poolName,
                 bool setPoolName) {
  auto* item = obj->GetComponent<PrefabPoolItem>();
  if (!item) {
    engine::Debug::LogError("E:not found PrefabPoolItem " + name + "\n");
    return;
  }
  // A new clone gets its pool name before the notice, so a listener that calls Disable at once
  // sends it to the right group. Popped objects keep the name they have.
  if (setPoolName) item->_poolName = poolName;
  item->OnObjectSpawn();
}

}  // namespace

// ---- PrefabCacheGroup ----

engine::SceneObject* PrefabPool::PrefabCacheGroup::PopIdle(const std::string& name) {
  // Taken off the stack before any notice runs, so that a listener which spawns from this group
  // again cannot be given the same object.
  engine::Ref<engine::SceneObject> top = std::move(_pool.back());
  _pool.pop_back();
  if (top) idleIds_.erase(top->GetInstanceID());
  if (!StillExists(top)) {
    engine::Debug::LogError("E:Spawn failed, Pop one Object " + name + "\n");
    return nullptr;
  }
  engine::SceneObject* obj = top.Get();
  // Detached before it is activated: the cache root is inactive, and nothing under an inactive
  // parent runs.
  obj->GetTransform()->SetParent(nullptr, true);
  obj->SetActive(true);
  NotifySpawn(obj, name, _poolObjName, false);
  return obj;
}

engine::SceneObject* PrefabPool::PrefabCacheGroup::Spawn(const std::string& name) {
  _poolObjName = name;
  // The largest float stands for "no return yet": the current time minus it is far below zero, so
  // TryClean leaves the group alone until UnSpawn stamps a real time.
  _lastDespawnTime = std::numeric_limits<float>::max();
  if (!_pool.empty()) {
    if (engine::SceneObject* obj = PopIdle(name)) return obj;
  }
  engine::SceneObject* prefab =
      PrefabTemplateSource::Load ? PrefabTemplateSource::Load(_poolObjName) : nullptr;
  if (!prefab) {
    engine::Debug::LogError("E:load prefab failed, prefab:" + name + "\n");
    return nullptr;
  }
  engine::SceneObject* clone = engine::Instantiate(prefab);
  if (!clone) return nullptr;  // the copy logged why
  NotifySpawn(clone, name, _poolObjName, true);
  ++_spawnNumber;
  return clone;
}

void PrefabPool::PrefabCacheGroup::UnSpawn(engine::SceneObject* obj, const std::string& name,
                                           PrefabPoolItem* component) {
  if (!obj) {
    engine::Debug::LogError("E:UnSpawn failed, by null Object " + name + "\n");
    return;
  }
  _lastDespawnTime = engine::Time::RealtimeSinceStartup();
  if (HoldsIdle(obj)) {
    engine::Debug::LogError("PrefabPool : UnSpawn object already in stack = " + obj->GetName());
    return;
  }
  // An object that is not pooled cannot come back to a group: it stays where it is.
  if (!component) {
    engine::Debug::LogError("E:not found PrefabPoolItem " + name + "\n");
    return;
  }
  // Must run while the object still has its old parent: PreUnSpawnChild climbs from there to leave
  // the list of the pooled ancestor, which it could not reach from under the cache root.
  component->OnObjectUnSpawn();
  // Sending nested objects back can bring this one back first, when two objects are
  // registered under each other: it is pooled once.
  if (HoldsIdle(obj)) return;
  // Local values are kept, so the scale that OnObjectUnSpawn has just restored survives the move.
  obj->GetTransform()->SetParent(PrefabPool::CacheRoot(), false);
  obj->SetActive(false);
  _pool.emplace_back(obj);
  idleIds_.insert(obj->GetInstanceID());
}

engine::SceneObject* PrefabPool::PrefabCacheGroup::NewEmptyObject(const std::string& name) {
  _poolObjName = name;
  _lastDespawnTime = std::numeric_limits<float>::max();
  if (!_pool.empty()) {
    if (engine::SceneObject* obj = PopIdle(name)) return obj;
  }
  engine::SceneObject* obj = engine::SceneObject::Create(name);
  auto* item = SceneObjectExtensions::GetOrAddComponent<PrefabPoolItem>(obj);
  item->_poolName = name;
  item->OnObjectSpawn();
  ++_spawnNumber;
  return obj;
}

int PrefabPool::PrefabCacheGroup::TryClean() {
  // With CleanPoolTime at 60, a group whose last return was at 100 s is emptied from 160 s on.
  if (engine::Time::RealtimeSinceStartup() - _lastDespawnTime >= PrefabPool::CleanPoolTime) {
    return Clear();
  }
  return 0;
}

int PrefabPool::PrefabCacheGroup::Clear() {
  int count = 0;
  for (const auto& obj : _pool) {
    // Objects destroyed elsewhere are dropped without being counted, so TryCleanPool's budget is
    // charged only for what this call destroys.
    if (!StillExists(obj)) continue;
    engine::Destroy(obj.Get());
    ++count;
  }
  _pool.clear();
  idleIds_.clear();
  _spawnNumber = 0;
  return count;
}

int PrefabPool::PrefabCacheGroup::IdleCount() const {
  int count = 0;
  for (const auto& obj : _pool) count += StillExists(obj) ? 1 : 0;
  return count;
}

bool PrefabPool::PrefabCacheGroup::HoldsIdle(const engine::SceneObject* obj) const {
  return idleIds_.contains(obj->GetInstanceID());
}

bool PrefabPool::PrefabCacheGroup::HasIdleOnTop() const {
  return !_pool.empty() && StillExists(_pool.back());
}

// ---- PrefabPool ----

engine::Transform* PrefabPool::CacheRoot() {
  // The reference turns null once the root is destroyed, and the search below then starts over.
  if (cacheRoot) return cacheRoot.Get();
  if (engine::SceneObject* tagged = engine::SceneObject::FindWithTag(kCacheTag)) {
    engine::Transform* holder = tagged->GetTransform();
    if (holder->ChildCount() > 0) {
      cacheRoot = holder->GetChild(0);
    } else {
      // The tagged object is expected to hold the root as its first child; give it one.
      engine::Debug::LogError("CloneCache has no child, a root is made under it\n");
      cacheRoot = MakeIdleRoot(holder);
    }
    return cacheRoot.Get();
  }
  engine::SceneObject* holder = engine::SceneObject::Create("_CloneCache");
  holder->SetTag(kCacheTag);
  cacheRoot = MakeIdleRoot(holder->GetTransform());
  engine::Debug::LogWarning("CloneCache not found!\n");
  return cacheRoot.Get();
}

std::shared_ptr<PrefabPool::PrefabCacheGroup> PrefabPool::GetGroup(const std::string& name) {
  auto& group = _groupList[name];
  if (!group) group = std::make_shared<PrefabCacheGroup>();
  return group;
}

engine::SceneObject* PrefabPool::TrySpawn(const std::string& name) {
  auto found = _groupList.find(name);
  if (found == _groupList.end() || !found->second->HasIdleOnTop()) return nullptr;
  // The check on the top means that this call pops an object and does not get as far as loading a
  // template.
  return found->second->Spawn(name);
}

engine::SceneObject* PrefabPool::Spawn(const std::string& name) {
  // The shared pointer from GetGroup lives to the end of the call, so the group survives even if a
  // notice empties the group list.
  return GetGroup(name)->Spawn(name);
}

void PrefabPool::UnSpawn(engine::SceneObject* obj, const std::string& name,
                         PrefabPoolItem* component) {
  // The sprite manager hears the engine's quit notice; returning objects then would only
  // move objects about that are going away with everything else.
  const SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
  if (sprites && sprites->IsQuitting()) return;
  GetGroup(name)->UnSpawn(obj, name, component);
}

engine::SceneObject* PrefabPool::NewEmptyObj(const std::string& name) {
  return GetGroup(name)->NewEmptyObject(name);
}

void PrefabPool::TryCleanPool() {
  int budget = kCleanBudget;
  for (auto& [name, group] : _groupList) {
    // Groups are emptied whole, so the budget can be overrun: groups of 150 and then 100 objects
    // take it from 200 to 50 and on to -50, and 250 are gone before the loop stops. Later names
    // wait for another call.
    budget -= group->TryClean();
    if (budget <= 0) break;
  }
}

void PrefabPool::ForceCleanPool() {
  for (auto& [name, group] : _groupList) group->Clear();
}

void PrefabPool::SetParent(engine::Transform* transform, engine::Transform* parent) {
  if (!transform) {
    engine::Debug::LogError("PrefabPool.SetParent: no transform given");
    return;
  }
  transform->SetParent(parent, false);
  if (auto* item = transform->GetSceneObject()->GetComponent<PrefabPoolItem>()) {
    item->SearchParent(true);
  }
}

int PrefabPool::GetPoolCount() {
  int count = 0;
  for (const auto& [name, group] : _groupList) count += group->IdleCount();
  return count;
}

std::vector<std::string> PrefabPool::GetPoolGroupCount() {
  std::vector<std::string> lines;
  lines.reserve(_groupList.size());
  for (const auto& [name, group] : _groupList) {
    lines.push_back(Format("{0} {1}", group->IdleCount(), name));
  }
  return lines;
}

int PrefabPool::GetStackCount(const std::string& name) {
  // A plain lookup, since GetGroup would add a group just for being asked about.
  auto found = _groupList.find(name);
  return found == _groupList.end() ? 0 : found->second->IdleCount();
}

void PrefabPool::PrintPoolInfo() {
  std::string text = Format("Pool count:{0}", static_cast<int>(_groupList.size())) + "\n";
  for (const auto& [name, group] : _groupList) {
    // s counts the objects made since the group's last Clear, cur those idle now: five made with
    // two idle reads "s:5 cur:2".
    text += Format("  {0} s:{1} cur:{2}", name, group->_spawnNumber, group->IdleCount()) + "\n";
  }
  engine::Debug::Log(text);
}

void PrefabPool::ResetStatics() {
  // A caller that still holds a group keeps it alive, but a later GetGroup of that name makes a
  // different one.
  _groupList.clear();
  cacheRoot = nullptr;
  CleanPoolTime = 60.0f;
}

}  // namespace orvessa
