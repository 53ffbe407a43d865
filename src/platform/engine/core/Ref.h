#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/core/Object.h"

namespace engine {

// Weak handle to an engine object. Reads as none once the object is destroyed, so a
// destroyed object compares equal to none everywhere.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : life_(object ? object->Life() : nullptr), cached_(object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : life_(other.LifeToken()), cached_(other.Get()) {}

  // The object, or nullptr when none or destroyed.
  T* Get() const { return (life_ && life_->object) ? cached_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Downcast; none when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  const std::shared_ptr<ObjectLife>& LifeToken() const { return life_; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  std::shared_ptr<ObjectLife> life_;
  T* cached_ = nullptr;
};

template <class T>
Ref<T> MakeRef(T* object) {
  return Ref<T>(object);
}

}  // namespace engine
