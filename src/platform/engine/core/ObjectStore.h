#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/core/Object.h"

namespace engine {

// Owns every engine object that has no other owner (assets, scene objects). Components are
// owned by their scene object. Destroy is deferred to the destroy phase of the frame;
// DestroyImmediate tears down at once. One store belongs to the running player; a store made
// on its own (tests of assets) becomes the current one while it lives.
class ObjectStore {
 public:
  ObjectStore();
  ~ObjectStore();
  ObjectStore(const ObjectStore&) = delete;
  ObjectStore& operator=(const ObjectStore&) = delete;

  static ObjectStore* Current();

  template <class T, class... Args>
  T* Create(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = object.get();
    Adopt(std::move(object));
    return raw;
  }
  Object* Adopt(std::unique_ptr<Object> object);
  bool Owns(const Object* object) const { return owned_.count(const_cast<Object*>(object)) != 0; }

  // Marks the object for the destroy phase of this frame (or after `delaySeconds` of scaled
  // time, counted by the caller's frame loop through FlushDestroyed).
  void Destroy(Object* object, double dueTime = 0.0);
  // Tears the object down now: its teardown hook runs, every Ref to it reads as none, and
  // its memory goes.
  void DestroyImmediate(Object* object);
  // Destroys every object whose deferred destroy is due at `now`.
  void FlushDestroyed(double now);
  size_t PendingDestroyCount() const { return pending_.size(); }

  size_t Count() const { return owned_.size(); }
  // Destroys every owned object at once, newest first.
  void Clear();
  // The owned objects, in creation order.
  std::vector<Object*> All() const;

  // Called by Object::DeleteSelf for objects this store owns.
  void Erase(Object* object);

 private:
  struct Pending {
    std::shared_ptr<ObjectLife> life;
    double dueTime;
  };
  std::unordered_map<Object*, std::unique_ptr<Object>> owned_;
  std::unordered_map<Object*, uint64_t> order_;
  uint64_t nextOrder_ = 0;
  std::vector<Pending> pending_;
  ObjectStore* previous_ = nullptr;
};

// Convenience forms that use the current store.
void Destroy(Object* object, float delaySeconds = 0.0f);
void DestroyImmediate(Object* object);

}  // namespace engine
