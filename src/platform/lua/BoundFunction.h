#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "platform/lua/Stack.h"

namespace lua {

// C++ callables as Lua functions. A binding is a plain callable taking and returning C++
// types; the layer reads its arguments (raising Lua's own "bad argument" error when one
// does not fit), calls it and pushes its result.
//
// Parameters: any type with a Stack<T> (see Stack.h), by value or const reference, and
// engine objects by reference (T&: a live proxy of a T is required; a destroyed one raises
// "attempt to use a destroyed <T>"). A last parameter of type std::vector<Value> takes all
// the trailing arguments. Results: void (none), a type with a Stack<T>::Push, or a
// std::tuple of such (one result each).
//
// A C++ exception thrown by the callable is caught in the binding and raised as a Lua error
// with its message once the callable's frames are gone, so the callable's destructors have
// run and no C++ exception crosses a Lua frame. Lua's own errors unwind through the
// callable as usual (the C++ build of Lua unwinds as an exception), running its destructors.
//
// Several callables under one name are overloads: the first whose parameters accept the
// arguments (kinds only, and no more arguments than parameters unless it is variadic) is
// called; when none does, the error names the function and the argument kinds.

namespace detail {

// One callable of a function.
class Overload {
 public:
  virtual ~Overload() = default;
  // Whether the `count` arguments at 1..count fit the parameters.
  virtual bool Accepts(lua_State* L, int count) const = 0;
  // Reads the arguments, calls, pushes the results; returns their number.
  virtual int Call(lua_State* L, const char* name) = 0;
};

// The callables registered under one name; held by the Lua closure that dispatches to them.
struct FunctionSet {
  std::string name;
  std::vector<std::unique_ptr<Overload>> overloads;
  // The registration that defined the name (ClassBinder's registrant; empty for a class's own).
  std::string registrant;
};

using OverloadList = std::vector<std::unique_ptr<Overload>>;

// Pushes a Lua function that dispatches to `overloads`.
void PushFunctionSet(lua_State* L, std::string name, OverloadList overloads);
// The function set of the value at `index` when it is such a function, else null.
FunctionSet* ToFunctionSet(lua_State* L, int index);

template <class T>
inline constexpr bool kIsVariadicTail = std::is_same_v<std::remove_cvref_t<T>, std::vector<Value>>;

template <class A>
inline constexpr bool kIsObjectReference =
    std::is_lvalue_reference_v<A>&& std::is_base_of_v<engine::Object, std::remove_cvref_t<A>>;

// A value read for a parameter of type A, handed over: by reference when A is one, else moved.
template <class A, class Holder>
A PassHeld(Holder& holder) {
  if constexpr (std::is_reference_v<A>) {
    return holder;
  } else {
    return std::move(holder);
  }
}

// How one parameter of type A is read and handed to the callable.
template <class A, bool kTail = false, class Enable = void>
struct Param {
  using Bare = std::remove_cvref_t<A>;
  using Holder = Bare;
  static bool Accepts(lua_State* L, int index) { return Stack<Bare>::Accepts(L, index); }
  static Holder Read(lua_State* L, int index, const char* name) {
    return Stack<Bare>::Read(L, index, name);
  }
  static A Pass(Holder& holder) { return PassHeld<A>(holder); }
};

// The trailing arguments, from this parameter's position on.
template <class A>
struct Param<A, true, void> {
  using Holder = std::vector<Value>;
  static bool Accepts(lua_State*, int) { return true; }
  static Holder Read(lua_State* L, int index, const char*) {
    Holder values;
    const int top = lua_gettop(L);
    if (top >= index) values.reserve(static_cast<size_t>(top - index) + 1);
    for (int i = index; i <= top; ++i) values.push_back(ReadValue(L, i));
    return values;
  }
  static A Pass(Holder& holder) { return PassHeld<A>(holder); }
};

// An engine object the callable needs alive (self of a method, or T& parameters).
template <class A>
struct Param<A, false, std::enable_if_t<kIsObjectReference<A>>> {
  using T = std::remove_reference_t<A>;
  using Holder = T*;
  static bool Accepts(lua_State* L, int index) {
    std::remove_const_t<T>* object = nullptr;
    bool destroyed = false;
    return ProxyAs(L, index, object, destroyed);
  }
  static Holder Read(lua_State* L, int index, const char* name) {
    std::remove_const_t<T>* object = nullptr;
    bool destroyed = false;
    if (!ProxyAs(L, index, object, destroyed)) {
      RaiseTypeError(L, index, ClassName<std::remove_const_t<T>>::Get(), name);
    }
    if (destroyed) RaiseDestroyed(L, index);
    return object;
  }
  static A Pass(Holder& holder) { return *holder; }
};

template <class R>
struct Result {
  static int Push(lua_State* L, const R& value) {
    Stack<std::remove_cvref_t<R>>::Push(L, value);
    return 1;
  }
};

template <class... Rs>
struct Result<std::tuple<Rs...>> {
  static int Push(lua_State* L, const std::tuple<Rs...>& values) {
    std::apply([L](const auto&... value) { (Stack<std::remove_cvref_t<Rs>>::Push(L, value), ...); },
               values);
    return static_cast<int>(sizeof...(Rs));
  }
};

template <class... Args>
struct LastIsTail : std::false_type {};
template <class A>
struct LastIsTail<A> : std::bool_constant<kIsVariadicTail<A>> {};
template <class A, class B, class... Rest>
struct LastIsTail<A, B, Rest...> : LastIsTail<B, Rest...> {};

template <class F, class R, class... Args>
class BoundOverload final : public Overload {
  static constexpr size_t kCount = sizeof...(Args);
  static constexpr bool kVariadic = LastIsTail<Args...>::value;

  template <size_t I>
  using ParamAt = Param<std::tuple_element_t<I, std::tuple<Args...>>, kVariadic && I + 1 == kCount>;

 public:
  explicit BoundOverload(F function) : function_(std::move(function)) {}

  bool Accepts(lua_State* L, int count) const override {
    if (!kVariadic && count > static_cast<int>(kCount)) return false;
    return AcceptsAll(L, std::index_sequence_for<Args...>{});
  }

  int Call(lua_State* L, const char* name) override {
    return CallWith(L, name, std::index_sequence_for<Args...>{});
  }

 private:
  template <size_t... I>
  static bool AcceptsAll([[maybe_unused]] lua_State* L, std::index_sequence<I...>) {
    return (ParamAt<I>::Accepts(L, static_cast<int>(I) + 1) && ...);
  }

  template <size_t... I>
  int CallWith(lua_State* L, [[maybe_unused]] const char* name, std::index_sequence<I...>) {
    // Braced initialisation reads the arguments left to right.
    std::tuple<typename ParamAt<I>::Holder...> holders{
        ParamAt<I>::Read(L, static_cast<int>(I) + 1, name)...};
    (void)holders;
    if constexpr (std::is_void_v<R>) {
      std::invoke(function_, ParamAt<I>::Pass(std::get<I>(holders))...);
      return 0;
    } else {
      return Result<std::remove_cvref_t<R>>::Push(
          L, std::invoke(function_, ParamAt<I>::Pass(std::get<I>(holders))...));
    }
  }

  F function_;
};

// The signature of a callable: function pointers, member function pointers (self becomes
// the first parameter, by reference) and objects with one operator().
template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class R, class... Args>
struct Signature<R (*)(Args...)> {
  template <class F>
  static std::unique_ptr<Overload> Make(F function) {
    return std::make_unique<BoundOverload<F, R, Args...>>(std::move(function));
  }
};
template <class R, class... Args>
struct Signature<R(Args...)> : Signature<R (*)(Args...)> {};
template <class C, class R, class... Args>
struct Signature<R (C::*)(Args...) const> : Signature<R (*)(Args...)> {};
template <class C, class R, class... Args>
struct Signature<R (C::*)(Args...)> : Signature<R (*)(Args...)> {};

template <class C, class R, class... Args>
std::unique_ptr<Overload> MemberOverload(R (C::*method)(Args...)) {
  return std::make_unique<BoundOverload<R (C::*)(Args...), R, C&, Args...>>(method);
}
template <class C, class R, class... Args>
std::unique_ptr<Overload> MemberOverload(R (C::*method)(Args...) const) {
  return std::make_unique<BoundOverload<R (C::*)(Args...) const, R, const C&, Args...>>(method);
}

template <class F>
std::unique_ptr<Overload> MakeOverload(F&& function) {
  using Bare = std::decay_t<F>;
  if constexpr (std::is_member_function_pointer_v<Bare>) {
    return MemberOverload(static_cast<Bare>(function));
  } else {
    return Signature<Bare>::Make(Bare(std::forward<F>(function)));
  }
}

template <class... F>
OverloadList MakeOverloads(F&&... functions) {
  OverloadList list;
  (list.push_back(MakeOverload(std::forward<F>(functions))), ...);
  return list;
}

}  // namespace detail

// Pushes a Lua function calling `functions` (one callable, or overloads in order).
template <class... F>
// NOLINTNEXTLINE(performance-unnecessary-value-param): name is moved on, into a dependent call.
void PushFunction(lua_State* L, std::string name, F&&... functions) {
  static_assert(sizeof...(F) > 0, "a function needs at least one callable");
  detail::PushFunctionSet(L, std::move(name), detail::MakeOverloads(std::forward<F>(functions)...));
}

}  // namespace lua
