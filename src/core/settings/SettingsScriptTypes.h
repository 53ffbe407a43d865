#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include <lua.hpp>

#include "core/settings/DateEx.h"
#include "core/settings/NewListValue.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

namespace orvessa {
class AppVersionData;
class EngineConfigs;
class IModuleInitable;
class KPrefs;
class NewList;
class SeedRandom;
class SimpleConfig;
}  // namespace orvessa

// The plain classes of the settings and entry bindings that scripts hold (see
// lua::SharedClass), declared in one place so that every binding file sees the same set.
template <>
struct lua::SharedClass<orvessa::AppVersionData> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::EngineConfigs> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::IModuleInitable> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::KPrefs> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::NewList> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::SeedRandom> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::SimpleConfig> : std::true_type {};

namespace orvessa::script_values {

// A process-wide variable as a read and write static field of the class table.
template <class Binder, class T>
Binder& BindVariable(Binder& binder, const std::string& name, T& variable) {
  T* place = &variable;
  binder.StaticField(
      name, [place] { return *place; }, [place](const T& value) { *place = value; });
  return binder;
}

// A date crosses as {ticks = <100-ns ticks since 0001-01-01 of its zone>, kind = <DateKind
// number: 0 none, 1 local, 2 UTC>}; a table without `kind` is a date without zone.
bool TryReadDate(lua_State* L, int index, Date& out);
void PushDate(lua_State* L, const Date& date);

// A mixed value crosses with its kind: nil, booleans, integers (64-bit), floats (double) and
// strings as themselves; a list as a NewList object (the same list when it is one, else a
// NewList holding its elements); a table of mixed values as a new Lua table of its entries.
// Any other Lua value (a table, a function, an engine object) rides in a list unchanged and
// comes back as itself; other engine-side objects in a list cross as nil.
bool TryReadMixed(lua_State* L, int index, MixedValue& out);
void PushMixed(lua_State* L, const MixedValue& value);
// The same for a value already read from Lua (the trailing arguments of a variadic function).
MixedValue FromValue(const lua::Value& value);
// Equality of mixed values, with Lua values that ride along compared as Lua compares them.
bool MixedEquals(const MixedValue& a, const MixedValue& b);

// The text form of a Lua value as the mixed-value conversion writes it (numbers in the fixed
// culture, booleans "True"/"False", strings as they are).
std::string TextOf(const lua::Value& value);

}  // namespace orvessa::script_values

namespace lua {

template <>
struct Stack<orvessa::Date> : detail::ReadThroughTry<orvessa::Date> {
  static constexpr const char* kExpected = "Date";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  static bool TryRead(lua_State* L, int i, orvessa::Date& out) {
    return orvessa::script_values::TryReadDate(L, i, out);
  }
  static void Push(lua_State* L, const orvessa::Date& value) {
    orvessa::script_values::PushDate(L, value);
  }
};

template <>
struct Stack<orvessa::MixedValue> : detail::ReadThroughTry<orvessa::MixedValue> {
  static constexpr const char* kExpected = "value";
  static bool Accepts(lua_State*, int) { return true; }
  static bool TryRead(lua_State* L, int i, orvessa::MixedValue& out) {
    return orvessa::script_values::TryReadMixed(L, i, out);
  }
  static void Push(lua_State* L, const orvessa::MixedValue& value) {
    orvessa::script_values::PushMixed(L, value);
  }
};

// A list of mixed values returned to Lua arrives as an array (1-based).
template <>
struct Stack<std::vector<orvessa::MixedValue>> {
  static void Push(lua_State* L, const std::vector<orvessa::MixedValue>& values) {
    luaL_checkstack(L, 2, "mixed values");
    lua_createtable(L, static_cast<int>(values.size()), 0);
    lua_Integer position = 0;
    for (const orvessa::MixedValue& value : values) {
      orvessa::script_values::PushMixed(L, value);
      lua_rawseti(L, -2, ++position);
    }
  }
};

}  // namespace lua
