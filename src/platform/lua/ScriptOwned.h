#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include <lua.hpp>

#include "platform/engine/core/Object.h"
#include "platform/lua/Stack.h"

namespace lua {

// The warning of a refused destruction of a script-owned instance.
void LogDestroyRefused(const char* typeName);

// Plain C++ classes (no engine objects) as script values. An instance the scripts create or
// receive is wrapped in a ScriptOwned<T>, an engine object outside every object store, so it
// crosses as a proxy like any engine object: ClassBinder<ScriptOwned<T>> binds its methods and
// properties (self is the wrapper; `owned.value` is the instance), T& parameters find it, and
// `rawequal` tells two proxies of one instance apart from copies.
//
// The proxy owns the instance: while a script holds the proxy the instance lives, and it goes
// with the proxy's collection unless the engine side keeps a std::shared_ptr of its own. The
// scripts cannot destroy it (Object.Destroy refuses with a warning line).
template <class T>
class ScriptOwned final : public engine::Object {
 public:
  template <class... Args>
  explicit ScriptOwned(Args&&... args) : value(std::forward<Args>(args)...) {}

  // The proxy class a ClassBinder registered for the wrapper, so its members are found.
  const char* TypeName() const override { return detail::ClassName<ScriptOwned>::Get(); }

  T value;

 protected:
  bool RefusesDestroy() const override {
    LogDestroyRefused(TypeName());
    return true;
  }
};

// A new instance for the scripts, constructed in place from `args`.
template <class T, class... Args>
std::shared_ptr<ScriptOwned<T>> MakeScriptOwned(Args&&... args) {
  return std::make_shared<ScriptOwned<T>>(std::forward<Args>(args)...);
}

// Pushes the proxy of `object` and makes the proxy share its ownership (nil for none).
void PushOwnedObject(lua_State* L, std::shared_ptr<engine::Object> object);

// An engine object handed over with ownership (a std::shared_ptr) crosses as its proxy, which
// then keeps it alive. Results only: parameters take the object by reference or pointer.
template <class T>
struct Stack<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<engine::Object, T>>> {
  static void Push(lua_State* L, const std::shared_ptr<T>& value) { PushOwnedObject(L, value); }
};

}  // namespace lua
