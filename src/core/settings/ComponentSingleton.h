#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// Base of managers that are components on a scene object; T is the derived component.
// The first T to wake becomes the instance. It is never cleared: once that component is
// destroyed Instance() reads nullptr, and the next T that wakes takes its place. A second
// live T does not replace the first (and is not destroyed either). Nothing is ever created
// here: callers that may run before the manager's object exists test the result.
// A derived type's StaticType names engine::Behaviour::StaticType() as its base. Derived
// managers with a wake step of their own call ComponentSingleton<T>::OnWake() first.
// Main thread only.
template <class T>
class ComponentSingleton : public engine::Behaviour {
 public:
  static T* Instance() { return instance_.Get(); }

 protected:
  void OnWake() override {
    if (!instance_) instance_ = engine::Ref<T>(static_cast<T*>(this));
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace orvessa
