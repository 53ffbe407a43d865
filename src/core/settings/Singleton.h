#pragma once

namespace orvessa {

// Base of plain-object singletons; T is the derived class with a public parameterless
// constructor. The first Instance() creates the object; it lives to the end of the process
// (never released, so no destruction-order questions at exit). Instance() never returns null.
// Main thread only: there is no locking, so two threads racing on the first access could
// create two objects.
template <class T>
class Singleton {
 public:
  static T* Instance() {
    if (!instance_) instance_ = new T();
    return instance_;
  }

 protected:
  Singleton() = default;

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace orvessa
