/*
 * Forwards each call to the ObjectPool function of the same name with its arguments unchanged. It
 * keeps no state, so copies spawned through either class share the same lists and can be recycled
 * through the other.
 */
#pragma once

#include "resources/cache/ObjectPool.h"

namespace orvessa {

// The pool's operations called on the component itself: ObjectPoolExtensions::Spawn(prefab)
// is ObjectPool::Spawn(prefab), and so on.
class ObjectPoolExtensions {
 public:
  template <class T>
  static void CreatePool(T* prefab) {
    ObjectPool::CreatePool(prefab);
  }
  template <class T>
  static T* Spawn(T* prefab, const engine::Vector3& position, const engine::Quaternion& rotation) {
    return ObjectPool::Spawn(prefab, position, rotation);
  }
  template <class T>
  static T* Spawn(T* prefab, const engine::Vector3& position) {
    return ObjectPool::Spawn(prefab, position);
  }
  // T is deduced from the template, so the caller gets the copy back as the template's own pointer
  // type.
  template <class T>
  static T* Spawn(T* prefab) {
    return ObjectPool::Spawn(prefab);
  }
  template <class T>
  static void Recycle(T* obj) {
    ObjectPool::Recycle(obj);
  }
  template <class T>
  static int Count(T* prefab) {
    return ObjectPool::Count(prefab);
  }
};

}  // namespace orvessa
