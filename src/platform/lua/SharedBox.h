#pragma once

#include <memory>
#include <mutex>
#include <string>

#include <lua.hpp>

#include "platform/lua/ArgumentError.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/Stack.h"

namespace lua {

// Plain C++ objects the scripts hold (objects that are not engine objects): a full userdata
// owning a std::shared_ptr to the object, so the object lives while a script or the C++ side
// holds it. Every box of a class shares one metatable per state whose lookups go to the class
// table: `box:Name(...)` calls the class's static `Name` with the box as its first argument,
// and `box.Field` reads the class's static field. Two boxes of the same object are equal
// (==); tostring shows the class name.
//
//   lua::ClassBinder<>(state, "KEDelegate")
//       .Static("New", [] { return std::make_shared<KEDelegate>(); })
//       .Static("Add", [](const std::shared_ptr<KEDelegate>& self, ...) { ... });
//   lua::BindSharedClass<KEDelegate>(state, "KEDelegate");
//
// A parameter of type std::shared_ptr<T> accepts a box of T's class (nil is an empty
// pointer); a result of that type pushes a new box (nil for an empty pointer).

namespace detail {

// What the userdata holds.
struct SharedBox {
  std::shared_ptr<void> object;
};

// Pushes a new box of `className` holding `object`.
void PushSharedBox(lua_State* L, std::shared_ptr<void> object, const std::string& className);
// The box at `index` when it is a box of `className`, else null.
SharedBox* ToSharedBox(lua_State* L, int index, const std::string& className);
// Makes the class table at the global `classPath` serve the boxes of `className`.
void BindSharedBoxes(lua_State* L, const std::string& className, const std::string& classPath);

// The class whose boxes hold a T, as BindSharedClass named it.
template <class T>
struct SharedClassName {
  static inline std::string name;
};

}  // namespace detail

// Makes the boxes of T belong to the class table at `classPath` (made when missing; the
// class name is its last part). Call it once per state, beside the class's ClassBinder.
template <class T>
void BindSharedClass(LuaState& state, const std::string& classPath) {
  const size_t dot = classPath.rfind('.');
  detail::SharedClassName<T>::name =
      dot == std::string::npos ? classPath : classPath.substr(dot + 1);
  if (!state.Raw()) throw LuaException("cannot bind " + classPath + ": the state is closed");
  std::lock_guard lock(state.Lock());
  detail::BindSharedBoxes(state.Raw(), detail::SharedClassName<T>::name, classPath);
}

template <class T>
struct Stack<std::shared_ptr<T>> {
  static bool Accepts(lua_State* L, int i) {
    return detail::IsNoneOrNil(L, i) ||
           detail::ToSharedBox(L, i, detail::SharedClassName<T>::name) != nullptr;
  }
  static bool TryRead(lua_State* L, int i, std::shared_ptr<T>& out) {
    if (detail::IsNoneOrNil(L, i)) {
      out.reset();
      return true;
    }
    detail::SharedBox* box = detail::ToSharedBox(L, i, detail::SharedClassName<T>::name);
    if (!box) return false;
    out = std::static_pointer_cast<T>(box->object);
    return true;
  }
  static std::shared_ptr<T> Read(lua_State* L, int i, const char* function) {
    std::shared_ptr<T> value;
    if (!TryRead(L, i, value)) {
      RaiseTypeError(L, i, detail::SharedClassName<T>::name.c_str(), function);
    }
    return value;
  }
  static void Push(lua_State* L, const std::shared_ptr<T>& value) {
    if (!value) {
      lua_pushnil(L);
      return;
    }
    detail::PushSharedBox(L, std::const_pointer_cast<std::remove_const_t<T>>(value),
                          detail::SharedClassName<T>::name);
  }
};

}  // namespace lua
