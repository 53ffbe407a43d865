#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include "core/Internal.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// Idle copies of template components, one list per template. Spawning from a template that
// has a list reuses an idle copy (or clones a new one) and remembers which template the copy
// came from, so that Recycle can put it back on that list. Templates without a list are just
// cloned, and their copies are destroyed when recycled. The pool's own scene object, kept
// across scene loads, parents the idle copies. Main thread only.
class ObjectPool : public engine::Behaviour {
  ENGINE_COMPONENT(ObjectPool)

 public:
  // The pool, made on first use on a new object at the origin (null when no player runs).
  ORVESSA_PROPERTY static ObjectPool* instance();

  // Gives the template an empty idle list when it has none.
  template <class T>
  static void CreatePool(T* prefab) {
    CreatePoolOf(prefab);
  }

  template <class T>
  static T* Spawn(T* prefab, const engine::Vector3& position, const engine::Quaternion& rotation) {
    return static_cast<T*>(SpawnOf(prefab, position, rotation));
  }
  template <class T>
  static T* Spawn(T* prefab, const engine::Vector3& position) {
    return Spawn(prefab, position, engine::Quaternion::Identity());
  }
  template <class T>
  static T* Spawn(T* prefab) {
    return Spawn(prefab, engine::Vector3{}, engine::Quaternion::Identity());
  }

  // A copy the pool handed out goes back, inactive, under the pool's object; any other
  // object is destroyed.
  template <class T>
  static void Recycle(T* obj) {
    RecycleOf(obj);
  }

  // Idle copies of the template; 0 without a list.
  template <class T>
  static int Count(T* prefab) {
    return CountOf(prefab);
  }

  // Forgets every list and every handed-out copy; nothing is destroyed.
  static void Clear();

 private:
  static void CreatePoolOf(engine::Component* prefab);
  static engine::Component* SpawnOf(engine::Component* prefab, const engine::Vector3& position,
                                    const engine::Quaternion& rotation);
  static void RecycleOf(engine::Component* obj);
  static int CountOf(engine::Component* prefab);

  // Keys are instance ids: never reused, so a destroyed template's list is never mistaken
  // for a new object's.
  static inline engine::Ref<ObjectPool> _instance;
  static inline std::unordered_map<int32_t, std::deque<engine::Ref<engine::Component>>>
      objectLookup;
  static inline std::unordered_map<int32_t, int32_t> prefabLookup;  // copy -> template
};

}  // namespace orvessa
