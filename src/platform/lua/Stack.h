#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <lua.hpp>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "platform/lua/ArgumentError.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/MathConversions.h"
#include "platform/lua/ObjectProxy.h"
#include "platform/lua/Value.h"
#include "platform/lua/ValueStack.h"

namespace lua {

// How one C++ type crosses the Lua stack, for bound functions and TryGet:
//   Accepts(L, i)       the value's kind fits (cheap; used to choose between overloads)
//   TryRead(L, i, out)  converts; false when it does not fit (never raises for bad data)
//   Read(L, i, name)    converts or raises Lua's argument error naming function `name`
//   Push(L, value)      pushes one value
// Kinds are strict: no string/number coercion, nil only where the C++ type has a "none"
// (handles, object references, std::optional, Value, delegates).
template <class T, class Enable = void>
struct Stack;

namespace detail {

inline bool IsNoneOrNil(lua_State* L, int index) {
  return lua_type(L, index) <= LUA_TNIL;
}

template <class T, class = void>
struct HasStaticType : std::false_type {};
template <class T>
struct HasStaticType<T, std::void_t<decltype(T::StaticType())>> : std::true_type {};

// The class name used in "<Class> expected" for engine object parameters: the name a
// ClassBinder registered for T, else the component type's name.
template <class T>
struct ClassName {
  static inline std::string bound;
  static const char* Get() {
    if (!bound.empty()) return bound.c_str();
    if constexpr (HasStaticType<T>::value) {
      return T::StaticType().Name().c_str();
    } else {
      return "Object";
    }
  }
};

// The object behind the proxy at `index` as a T: a live proxy of a T gives it, a destroyed
// one gives null with `destroyed` set; false when the value is no proxy of a T.
template <class T>
bool ProxyAs(lua_State* L, int index, T*& out, bool& destroyed) {
  ProxyBox* box = ToProxy(L, index);
  if (!box) return false;
  engine::Object* object = box->object.Get();
  destroyed = object == nullptr;
  out = object ? dynamic_cast<T*>(object) : nullptr;
  return destroyed || out != nullptr;
}

// Read in terms of TryRead for types with a single expected kind.
template <class T>
struct ReadThroughTry {
  static T Read(lua_State* L, int index, const char* function) {
    T value{};
    if (!Stack<T>::TryRead(L, index, value)) {
      RaiseTypeError(L, index, Stack<T>::kExpected, function);
    }
    return value;
  }
};

}  // namespace detail

template <>
struct Stack<bool> : detail::ReadThroughTry<bool> {
  static constexpr const char* kExpected = "boolean";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TBOOLEAN; }
  static bool TryRead(lua_State* L, int i, bool& out) {
    if (!Accepts(L, i)) return false;
    out = lua_toboolean(L, i) != 0;
    return true;
  }
  static void Push(lua_State* L, bool value) { lua_pushboolean(L, value); }
};

// Whole numbers (and enums): a Lua integer, or a float holding a whole number.
template <class T>
struct Stack<
    T, std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>>> {
  static constexpr const char* kExpected = "number";
  static bool Accepts(lua_State* L, int i) {
    if (lua_type(L, i) != LUA_TNUMBER) return false;
    int whole = 0;
    lua_tointegerx(L, i, &whole);
    return whole != 0;
  }
  static bool TryRead(lua_State* L, int i, T& out) {
    if (lua_type(L, i) != LUA_TNUMBER) return false;
    int whole = 0;
    const lua_Integer value = lua_tointegerx(L, i, &whole);
    if (!whole) return false;
    out = static_cast<T>(value);
    return true;
  }
  static T Read(lua_State* L, int i, const char* function) {
    if (lua_type(L, i) != LUA_TNUMBER) RaiseTypeError(L, i, kExpected, function);
    int whole = 0;
    const lua_Integer value = lua_tointegerx(L, i, &whole);
    if (!whole) RaiseArgumentError(L, i, "number has no integer representation", function);
    return static_cast<T>(value);
  }
  static void Push(lua_State* L, T value) { lua_pushinteger(L, static_cast<lua_Integer>(value)); }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_floating_point_v<T>>> : detail::ReadThroughTry<T> {
  static constexpr const char* kExpected = "number";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }
  static bool TryRead(lua_State* L, int i, T& out) {
    if (!Accepts(L, i)) return false;
    out = static_cast<T>(lua_tonumber(L, i));
    return true;
  }
  static void Push(lua_State* L, T value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
};

template <>
struct Stack<std::string_view> : detail::ReadThroughTry<std::string_view> {
  static constexpr const char* kExpected = "string";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TSTRING; }
  // The view lives as long as the string stays on the stack (a bound call's arguments do).
  static bool TryRead(lua_State* L, int i, std::string_view& out) {
    if (!Accepts(L, i)) return false;
    size_t length = 0;
    const char* bytes = lua_tolstring(L, i, &length);
    out = std::string_view(bytes, length);
    return true;
  }
  static void Push(lua_State* L, std::string_view value) {
    lua_pushlstring(L, value.data(), value.size());
  }
};

template <>
struct Stack<std::string> : detail::ReadThroughTry<std::string> {
  static constexpr const char* kExpected = "string";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TSTRING; }
  static bool TryRead(lua_State* L, int i, std::string& out) {
    std::string_view view;
    if (!Stack<std::string_view>::TryRead(L, i, view)) return false;
    out.assign(view.data(), view.size());
    return true;
  }
  static void Push(lua_State* L, const std::string& value) {
    lua_pushlstring(L, value.data(), value.size());
  }
};

template <>
struct Stack<const char*> {
  static void Push(lua_State* L, const char* value) { lua_pushstring(L, value); }
};

// A byte array crosses as a Lua string.
template <>
struct Stack<std::vector<uint8_t>> : detail::ReadThroughTry<std::vector<uint8_t>> {
  static constexpr const char* kExpected = "string";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TSTRING; }
  static bool TryRead(lua_State* L, int i, std::vector<uint8_t>& out) {
    std::string_view view;
    if (!Stack<std::string_view>::TryRead(L, i, view)) return false;
    out.assign(view.begin(), view.end());
    return true;
  }
  static void Push(lua_State* L, const std::vector<uint8_t>& value) {
    lua_pushlstring(L, reinterpret_cast<const char*>(value.data()), value.size());
  }
};

// A view of bytes reads a Lua string in place; it lives as long as the string stays on the
// stack (a bound call's arguments do).
template <>
struct Stack<std::span<const uint8_t>> : detail::ReadThroughTry<std::span<const uint8_t>> {
  static constexpr const char* kExpected = "string";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TSTRING; }
  static bool TryRead(lua_State* L, int i, std::span<const uint8_t>& out) {
    std::string_view view;
    if (!Stack<std::string_view>::TryRead(L, i, view)) return false;
    out = std::span(reinterpret_cast<const uint8_t*>(view.data()), view.size());
    return true;
  }
};

// A shared byte array crosses as a Lua string too; nil is "no array".
template <>
struct Stack<std::shared_ptr<const std::vector<uint8_t>>> {
  using Shared = std::shared_ptr<const std::vector<uint8_t>>;
  static constexpr const char* kExpected = "string";
  static bool Accepts(lua_State* L, int i) {
    return detail::IsNoneOrNil(L, i) || lua_type(L, i) == LUA_TSTRING;
  }
  static bool TryRead(lua_State* L, int i, Shared& out) {
    if (detail::IsNoneOrNil(L, i)) {
      out.reset();
      return true;
    }
    std::vector<uint8_t> bytes;
    if (!Stack<std::vector<uint8_t>>::TryRead(L, i, bytes)) return false;
    out = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    return true;
  }
  static Shared Read(lua_State* L, int i, const char* function) {
    Shared value;
    if (!TryRead(L, i, value)) RaiseTypeError(L, i, kExpected, function);
    return value;
  }
  static void Push(lua_State* L, const Shared& value) {
    if (value) {
      Stack<std::vector<uint8_t>>::Push(L, *value);
    } else {
      lua_pushnil(L);
    }
  }
};

template <>
struct Stack<Value> {
  static constexpr const char* kExpected = "value";
  static bool Accepts(lua_State*, int) { return true; }
  static bool TryRead(lua_State* L, int i, Value& out) {
    out = ReadValue(L, i);
    return true;
  }
  static Value Read(lua_State* L, int i, const char*) { return ReadValue(L, i); }
  static void Push(lua_State* L, const Value& value) { PushValue(L, value); }
};

// Tables and functions arrive as handles; nil as an empty handle.
template <class Handle, int kType>
struct HandleStack : detail::ReadThroughTry<Handle> {
  static bool Accepts(lua_State* L, int i) {
    return lua_type(L, i) == kType || detail::IsNoneOrNil(L, i);
  }
  static bool TryRead(lua_State* L, int i, Handle& out) {
    if (detail::IsNoneOrNil(L, i)) {
      out = Handle();
      return true;
    }
    if (lua_type(L, i) != kType) return false;
    lua_pushvalue(L, i);
    out = Handle(Reference::FromTop(L));
    return true;
  }
  static void Push(lua_State* L, const Handle& value) { value.Push(L); }
};

template <>
struct Stack<LuaTable> : HandleStack<LuaTable, LUA_TTABLE> {
  static constexpr const char* kExpected = "table";
};

template <>
struct Stack<LuaFunction> : HandleStack<LuaFunction, LUA_TFUNCTION> {
  static constexpr const char* kExpected = "function";
};

// Engine objects by reference: nil and a destroyed object's proxy arrive as none.
template <class T>
struct Stack<engine::Ref<T>> {
  static bool Accepts(lua_State* L, int i) {
    T* object = nullptr;
    bool destroyed = false;
    return detail::IsNoneOrNil(L, i) || detail::ProxyAs<T>(L, i, object, destroyed);
  }
  static bool TryRead(lua_State* L, int i, engine::Ref<T>& out) {
    T* object = nullptr;
    bool destroyed = false;
    if (detail::IsNoneOrNil(L, i)) {
      out = engine::Ref<T>();
      return true;
    }
    if (!detail::ProxyAs<T>(L, i, object, destroyed)) return false;
    out = engine::Ref<T>(object);
    return true;
  }
  static engine::Ref<T> Read(lua_State* L, int i, const char* function) {
    engine::Ref<T> value;
    if (!TryRead(L, i, value)) RaiseTypeError(L, i, detail::ClassName<T>::Get(), function);
    return value;
  }
  static void Push(lua_State* L, const engine::Ref<T>& value) { PushObject(L, value.Get()); }
};

// A raw object pointer reads like a Ref (null for nil or destroyed) and pushes its proxy.
template <class T>
struct Stack<T*, std::enable_if_t<std::is_base_of_v<engine::Object, T>>> {
  static bool Accepts(lua_State* L, int i) { return Stack<engine::Ref<T>>::Accepts(L, i); }
  static bool TryRead(lua_State* L, int i, T*& out) {
    engine::Ref<T> ref;
    if (!Stack<engine::Ref<T>>::TryRead(L, i, ref)) return false;
    out = ref.Get();
    return true;
  }
  static T* Read(lua_State* L, int i, const char* function) {
    return Stack<engine::Ref<T>>::Read(L, i, function).Get();
  }
  static void Push(lua_State* L, T* value) { PushObject(L, value); }
};

template <>
struct Stack<engine::Color> : detail::ReadThroughTry<engine::Color> {
  static constexpr const char* kExpected = "Color";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  static bool TryRead(lua_State* L, int i, engine::Color& out) { return TryReadColor(L, i, out); }
  static void Push(lua_State* L, const engine::Color& value) { PushColor(L, value); }
};

template <>
struct Stack<engine::Vector3> : detail::ReadThroughTry<engine::Vector3> {
  static constexpr const char* kExpected = "Vector3";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  static bool TryRead(lua_State* L, int i, engine::Vector3& out) {
    return TryReadVector3(L, i, out);
  }
  static void Push(lua_State* L, const engine::Vector3& value) { PushVector3(L, value); }
};

// nil (or no value) is nullopt; anything else must fit T.
template <class T>
struct Stack<std::optional<T>> {
  static bool Accepts(lua_State* L, int i) {
    return detail::IsNoneOrNil(L, i) || Stack<T>::Accepts(L, i);
  }
  static bool TryRead(lua_State* L, int i, std::optional<T>& out) {
    if (detail::IsNoneOrNil(L, i)) {
      out.reset();
      return true;
    }
    T value{};
    if (!Stack<T>::TryRead(L, i, value)) return false;
    out = std::move(value);
    return true;
  }
  static std::optional<T> Read(lua_State* L, int i, const char* function) {
    if (detail::IsNoneOrNil(L, i)) return std::nullopt;
    return Stack<T>::Read(L, i, function);
  }
  static void Push(lua_State* L, const std::optional<T>& value) {
    if (value) {
      Stack<T>::Push(L, *value);
    } else {
      lua_pushnil(L);
    }
  }
};

// A list of values returned to Lua arrives as an array (1-based). As the last parameter of
// a bound function it takes the trailing arguments instead (see BoundFunction.h).
template <>
struct Stack<std::vector<Value>> {
  static void Push(lua_State* L, const std::vector<Value>& values) {
    lua_createtable(L, static_cast<int>(values.size()), 0);
    lua_Integer position = 0;
    for (const Value& value : values) {
      PushValue(L, value);
      lua_rawseti(L, -2, ++position);
    }
  }
};

// A dictionary returned to Lua arrives as a table of its entries.
template <class K, class V>
struct Stack<std::map<K, V>> {
  static void Push(lua_State* L, const std::map<K, V>& entries) {
    lua_createtable(L, 0, static_cast<int>(entries.size()));
    for (const auto& [key, value] : entries) {
      Stack<K>::Push(L, key);
      Stack<V>::Push(L, value);
      lua_rawset(L, -3);
    }
  }
};

// A Lua function converts to a C++ delegate (see Delegates.h); nil to an empty one.
template <class R, class... Args>
struct Stack<std::function<R(Args...)>> : detail::ReadThroughTry<std::function<R(Args...)>> {
  static constexpr const char* kExpected = "function";
  static bool Accepts(lua_State* L, int i) { return Stack<LuaFunction>::Accepts(L, i); }
  static bool TryRead(lua_State* L, int i, std::function<R(Args...)>& out) {
    LuaFunction function;
    if (!Stack<LuaFunction>::TryRead(L, i, function)) return false;
    out = ToDelegate<R(Args...)>(function);
    return true;
  }
};

// The enumerator: a Lua function runs as a routine (see ToRoutine).
template <>
struct Stack<engine::Routine> {
  static constexpr const char* kExpected = "function";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TFUNCTION; }
  static engine::Routine Read(lua_State* L, int i, const char* function) {
    if (!Accepts(L, i)) RaiseTypeError(L, i, kExpected, function);
    lua_pushvalue(L, i);
    return ToRoutine(LuaFunction(Reference::FromTop(L)));
  }
};

}  // namespace lua
