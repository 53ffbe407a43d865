#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every Ref to it. Outlives the object, so a Ref can tell that
// its object is gone without touching freed memory.
struct ObjectLife {
  Object* object = nullptr;
};

// Base of everything the engine owns: scene objects, components and assets.
// An object lives until it is destroyed; code outside the engine holds it through Ref<T>.
class Object {
 public:
  Object();
  explicit Object(std::string name);
  virtual ~Object();

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& GetName() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // Unique for the life of the process, never reused; negative like the engine's ids.
  int32_t GetInstanceID() const { return instanceId_; }
  // 32-bit signed identity used as a key and inside tween ids.
  int32_t GetHashCode() const { return instanceId_; }

  // The name of the most derived registered type ("Transform", "Material", ...).
  virtual const char* TypeName() const { return "Object"; }

  // True once Destroy was called (the object may still be usable until the end of the frame).
  bool IsDestroyPending() const { return destroyPending_; }

  const std::shared_ptr<ObjectLife>& Life() const { return life_; }
  // False once the object is torn down (its memory may already be gone for other holders).
  bool IsAlive() const { return life_->object != nullptr; }

  // How many objects have been torn down in the process so far. A holder that saw an object
  // alive when the count was N knows it is still alive while the count is still N, without
  // reading its life token.
  static uint64_t DeathCount() { return deaths_.load(std::memory_order_relaxed); }

 protected:
  // Teardown before the memory goes: a scene object destroys its children and components,
  // a component runs its disable and destroy callbacks. Every Ref still reads the object.
  virtual void OnTeardown() {}
  // True (after logging why) for objects that may not be destroyed on their own.
  virtual bool RefusesDestroy() const { return false; }
  // Frees the object. Objects owned by the store are erased from it; components override
  // this to leave their scene object.
  virtual void DeleteSelf();
  // Clears every Ref; called by the engine right before the memory goes.
  void MarkDead() {
    if (!life_->object) return;
    life_->object = nullptr;
    deaths_.fetch_add(1, std::memory_order_relaxed);
  }

 private:
  friend class ObjectStore;
  bool tearingDown_ = false;
  std::string name_;
  int32_t instanceId_;
  bool destroyPending_ = false;
  std::shared_ptr<ObjectLife> life_;
  static inline std::atomic<uint64_t> deaths_{0};
};

}  // namespace engine
