#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

class PrefabPoolItem;

// Where the pool's groups get the templates they clone: the asset cache sets `Load` to its
// synchronous object load by asset path. Until it does, no template can be loaded.
struct ORVESSA_INTERNAL PrefabTemplateSource {
  static inline std::function<engine::SceneObject*(const std::string&)> Load;
};

// Idle scene objects made from templates, grouped by pool name (the template's asset path as
// the asset cache knows it), so that the next request for a template reuses one instead of
// cloning again. Idle objects wait inactive under one inactive cache root. All state is shared
// by the class. Main thread only.
class PrefabPool {
 public:
  PrefabPool() = delete;

  // The idle instances of one template, the last returned on top.
  class PrefabCacheGroup {
   public:
    // An idle instance (detached, active, told it is out) or a new clone of the template;
    // null after an error line when the template cannot be loaded.
    engine::SceneObject* Spawn(const std::string& name);
    // Takes the object back: its component is told, then it goes inactive under the cache
    // root. A null object, or one idle here already, is refused with an error line.
    void UnSpawn(engine::SceneObject* obj, const std::string& name, PrefabPoolItem* component);
    // As Spawn, but a new empty object named `name` is made when none is idle.
    engine::SceneObject* NewEmptyObject(const std::string& name);
    // Clear, once the group has been idle for CleanPoolTime seconds of real time; else 0.
    int TryClean();
    // Destroys every idle instance and gives how many there were.
    int Clear();

   private:
    friend class PrefabPool;

    // Idle instances that still exist.
    int IdleCount() const;

    // Pops the top instance and, when it still exists, hands it out; else null after an error
    // line.
    engine::SceneObject* PopIdle(const std::string& name);
    bool HoldsIdle(const engine::SceneObject* obj) const;
    // Whether the top of the stack can be handed out: the next Spawn then reuses it.
    bool HasIdleOnTop() const;

    std::string _poolObjName;
    std::vector<engine::Ref<engine::SceneObject>> _pool;
    // The instance ids of the objects on the stack, so that a second return is found without
    // walking the stack (a return of many objects would otherwise cost their square).
    std::unordered_set<int32_t> idleIds_;
    float _lastDespawnTime = 0.0f;
    int _spawnNumber = 0;
  };

  // Seconds of real time a group must have been idle before TryCleanPool empties it.
  static inline float CleanPoolTime = 60.0f;

  // The parent of every idle object: the first child of the first object tagged "CloneCache",
  // or a new inactive root made (with a warning) when there is none.
  ORVESSA_PROPERTY static engine::Transform* CacheRoot();
  // The group of that name, made when missing.
  static std::shared_ptr<PrefabCacheGroup> GetGroup(const std::string& name);
  // An idle instance, only when the group exists and holds one; else null.
  static engine::SceneObject* TrySpawn(const std::string& name);
  static engine::SceneObject* Spawn(const std::string& name);
  // Nothing once the sprite manager has heard that the application is quitting.
  static void UnSpawn(engine::SceneObject* obj, const std::string& name, PrefabPoolItem* component);
  static engine::SceneObject* NewEmptyObj(const std::string& name);
  // Empties groups idle for at least CleanPoolTime, stopping once 200 objects were destroyed.
  static void TryCleanPool();
  // Empties every group.
  static void ForceCleanPool();
  // Re-parents without keeping the world position; a pooled object registers with the
  // nearest pooled object at or above its new parent.
  static void SetParent(engine::Transform* transform, engine::Transform* parent);

  // Idle instances of all groups.
  static int GetPoolCount();
  // "<idle count> <name>" per group.
  static std::vector<std::string> GetPoolGroupCount();
  // Idle instances of the group; 0 when there is none.
  static int GetStackCount(const std::string& name);
  // One info line with every group's clones made and idle count.
  static void PrintPoolInfo();

  // Forgets every group and the cache root, and puts CleanPoolTime back (tests,
  // environment resets). Nothing is destroyed.
  static void ResetStatics();

 private:
  static inline engine::Ref<engine::Transform> cacheRoot;
  static inline std::map<std::string, std::shared_ptr<PrefabCacheGroup>> _groupList;
};

}  // namespace orvessa
