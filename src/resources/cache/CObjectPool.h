#pragma once

#include <any>
#include <map>
#include <memory>

namespace orvessa {

// A process-wide registry of objects under integer ids handed out in order from 100. An
// object of any kind can be registered: the C++ side stores what it likes, the scripts store
// Lua values. Main thread only.
class CObjectPool {
 public:
  static inline std::map<int, std::any> Objects;
  static inline int ObjectIdGenerator = 100;

  // The next id (100 first).
  static int GetObjectId() { return ObjectIdGenerator++; }

  // A new T made by its parameterless constructor, registered under a new id given in `id`.
  template <class T>
  static std::shared_ptr<T> CreateObject(int& id) {
    auto object = std::make_shared<T>();
    id = GetObjectId();
    Objects[id] = object;
    return object;
  }

  // Registers the object under `id`, replacing what was there.
  static void SetObject(int id, std::any obj) { Objects[id] = std::move(obj); }
  static void RemoveObject(int id) { Objects.erase(id); }
};

}  // namespace orvessa
