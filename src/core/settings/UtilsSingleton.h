#pragma once

namespace Corvane::Utils {

// The framework's plain singleton: the object is made once by its holder on first access,
// through T's public parameterless constructor, and lives to the end of the process.
template <class T>
class Singleton {
 public:
  static T* Instance() { return SingletonCreator::Get(); }

 protected:
  Singleton() = default;

 private:
  struct SingletonCreator {
    static T* Get() {
      static T* const instance = new T();
      return instance;
    }
  };
};

}  // namespace Corvane::Utils
