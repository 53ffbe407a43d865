/*
 * Builds the Lua tables through which scripts reach bound C++ classes, and answers lookups on
 * them. Each registration call runs under the state's lock through Run, walks its dotted path
 * again, and adds function sets to the class table, to the getters and setters behind its
 * metatable, or to a proxy class's member tables. Static fields are kept out of the class table,
 * so that reads and writes of them miss it and land in StaticIndex and StaticNewIndex. The static
 * lookup walks the same layout with raw reads and creates nothing.
 */
#include "platform/lua/ClassBinder.h"

#include <mutex>

#include "platform/engine/core/TypeRegistry.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/ProtectedCall.h"

namespace lua {

namespace {

// The addresses of these three variables serve as metatable keys, not their values, so they cannot
// collide with a string key such as "__index".
char staticMetatableKey;  // marks the metatable that serves a class table's static fields
char gettersKey;
char settersKey;

// Pushes the table at `path` ("a.b.C") from the globals, making missing tables.
void PushPath(lua_State* L, const std::string& path) {
  lua_pushglobaltable(L);
  size_t start = 0;
  // The bound includes path.size() so that a trailing dot is caught: for "a." the second turn
  // starts at 2, equal to the size, finds an empty part and throws. An empty path fails the same
  // way on the first turn.
  while (start <= path.size()) {
    const size_t dot = path.find('.', start);
    const std::string part =
        path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (part.empty()) throw LuaException("bad class path '" + path + "'");
    const int type = lua_getfield(L, -1, part.c_str());
    if (type == LUA_TNIL) {
      lua_pop(L, 1);
      lua_newtable(L);
      lua_pushvalue(L, -1);
      lua_setfield(L, -3, part.c_str());
    } else if (type != LUA_TTABLE) {
      throw LuaException("cannot bind '" + path + "': '" + part + "' is a " +
                         lua_typename(L, type));
    }
    // Drops the parent, so one table is left on the stack after each part, whether it was found or
    // just made.
    lua_remove(L, -2);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
}

// __index of a class table: upvalue 1 the getters. Only keys missing from the table arrive.
int StaticIndex(lua_State* L) {
  lua_settop(L, 2);
  // A name without a getter yields this nil, as a missing key does in a plain table.
  if (lua_rawget(L, lua_upvalueindex(1)) == LUA_TNIL) return 1;
  lua_call(L, 0, 1);
  return 1;
}

// __newindex of a class table: upvalue 1 the setters, 2 the getters, 3 the class path.
int StaticNewIndex(lua_State* L) {
  lua_settop(L, 3);
  // lua_rawget consumes the key it looks up, so each lookup works on a copy and the original stays
  // at index 2 for the error text and the final store.
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) {
    lua_pushvalue(L, 3);
    lua_call(L, 1, 0);
    return 0;
  }
  lua_pop(L, 1);
  lua_pushvalue(L, 2);
  // A getter with no setter is what marks a field as read-only.
  if (lua_rawget(L, lua_upvalueindex(2)) != LUA_TNIL) {
    return luaL_error(L, "field '%s' of %s is read-only", luaL_tolstring(L, 2, nullptr),
                      lua_tostring(L, lua_upvalueindex(3)));
  }
  lua_pop(L, 1);
  // Neither table knows the name, so it becomes an ordinary key. The store is raw because a normal
  // assignment would enter this function again.
  lua_rawset(L, 1);
  return 0;
}

// Pushes the getters or setters table of the class table at `index`, giving the class
// table its static-field metatable first when it has none.
void PushStaticTable(lua_State* L, int index, const std::string& path, const void* which) {
  // Made absolute because callers pass -1, which would mean another slot after the first push.
  index = lua_absindex(L, index);
  if (lua_getmetatable(L, index)) {
    // Only a metatable made below carries this marker; a foreign one is refused rather than
    // overwritten.
    if (lua_rawgetp(L, -1, &staticMetatableKey) != LUA_TBOOLEAN) {
      throw LuaException("cannot bind static fields of '" + path + "': it has a metatable");
    }
    lua_pop(L, 1);
  } else {
    // Five slots for the marker, the getters, the setters, __index and __newindex.
    lua_createtable(L, 0, 5);
    const int metatable = lua_gettop(L);
    lua_pushboolean(L, 1);
    lua_rawsetp(L, metatable, &staticMetatableKey);
    lua_newtable(L);
    lua_rawsetp(L, metatable, &gettersKey);
    lua_newtable(L);
    lua_rawsetp(L, metatable, &settersKey);
    // The closures share these tables by reference, so a field added by a later registration is
    // seen without building them again.
    lua_rawgetp(L, metatable, &gettersKey);
    lua_pushcclosure(L, StaticIndex, 1);
    lua_setfield(L, metatable, "__index");
    lua_rawgetp(L, metatable, &settersKey);
    lua_rawgetp(L, metatable, &gettersKey);
    lua_pushstring(L, path.c_str());
    lua_pushcclosure(L, StaticNewIndex, 3);
    lua_setfield(L, metatable, "__newindex");
    lua_pushvalue(L, metatable);
    lua_setmetatable(L, index);
  }
  lua_rawgetp(L, -1, which);
  lua_remove(L, -2);
}

// Pushes the table at `path` by raw reads from the globals; false (nothing pushed) when a part
// is missing or not a table.
bool PushExistingPath(lua_State* L, const std::string& path) {
  lua_pushglobaltable(L);
  size_t start = 0;
  while (true) {
    const size_t dot = path.find('.', start);
    const std::string part =
        path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    lua_pushstring(L, part.c_str());
    const int type = lua_rawget(L, -2);
    // The parent goes before the type check, so a failure has just one value to pop.
    lua_remove(L, -2);
    if (type != LUA_TTABLE) {
      lua_pop(L, 1);
      return false;
    }
    if (dot == std::string::npos) return true;
    start = dot + 1;
  }
}

// Whether the static-field table `which` of the class table on top holds `name`.
bool HasStaticField(lua_State* L, const void* which, const std::string& name) {
  const int top = lua_gettop(L);
  bool found = false;
  if (lua_getmetatable(L, -1) && lua_rawgetp(L, -1, &staticMetatableKey) == LUA_TBOOLEAN &&
      lua_rawgetp(L, -2, which) == LUA_TTABLE) {
    lua_pushstring(L, name.c_str());
    found = lua_rawget(L, -2) != LUA_TNIL;
  }
  // The condition above can stop after different numbers of pushes; resetting to the saved top
  // covers each case.
  lua_settop(L, top);
  return found;
}

}  // namespace

MemberReach FindStaticMember(LuaState& state, const std::string& path, const std::string& name) {
  lua_State* L = state.Raw();
  MemberReach reach;
  if (!L) return reach;
  std::lock_guard<std::recursive_mutex> lock(state.Lock());
  if (!lua_checkstack(L, 8)) throw LuaException("Lua stack overflow");
  const int top = lua_gettop(L);
  if (PushExistingPath(L, path)) {
    // A key in the table itself shadows a static field of the same name, as in StaticIndex.
    lua_pushstring(L, name.c_str());
    const int raw = lua_rawget(L, -2);
    lua_pop(L, 1);
    if (raw == LUA_TFUNCTION) {
      reach.form = MemberForm::Function;
    } else if (raw != LUA_TNIL || HasStaticField(L, &gettersKey, name)) {
      reach.form = MemberForm::Value;
    }
    // Lua consults __newindex only for a key absent from the table, so a setter counts only when
    // the raw read gave nil.
    reach.writable = raw == LUA_TNIL && HasStaticField(L, &settersKey, name);
  }
  lua_settop(L, top);
  return reach;
}

MemberReach FindProxyMember(LuaState& state, const std::string& proxyClass,
                            const std::string& name) {
  lua_State* L = state.Raw();
  if (!L) return {};
  std::lock_guard<std::recursive_mutex> lock(state.Lock());
  return FindProxyMember(L, proxyClass, name);
}

ClassRegistration::ClassRegistration(LuaState& state, std::string path, std::string proxyClass,
                                     const engine::TypeInfo* type, std::string registrant)
    : state_(state),
      path_(std::move(path)),
      proxyClass_(std::move(proxyClass)),
      registrant_(std::move(registrant)) {
  // Makes the class table at once, so a bad path throws from the constructor and a class without
  // members still exists for scripts.
  Run([&](lua_State* L) {
    PushPath(L, path_);
    if (!proxyClass_.empty()) PushProxyMetatable(L, proxyClass_, type);
  });
}

template <class Body>
void ClassRegistration::Run(Body&& body) {
  lua_State* L = state_.Raw();
  if (!L) throw LuaException("cannot bind '" + path_ + "': the Lua state is closed");
  std::lock_guard<std::recursive_mutex> lock(state_.Lock());
  RunProtected(L, body);
}

// table[name] = a function of `overloads`, or more overloads for the function already there.
void ClassRegistration::AddFunctions(lua_State* L, const std::string& name,
                                     detail::OverloadList& overloads) {
  const int table = lua_gettop(L);
  lua_pushstring(L, name.c_str());
  // A raw read keeps a static field's getter from running when this table is a class table.
  lua_rawget(L, table);
  // Only a bound function set can be extended; anything else found here falls through to the store
  // at the end.
  if (detail::FunctionSet* set = detail::ToFunctionSet(L, -1)) {
    if (set->registrant != registrant_) {
      throw LuaException("cannot bind '" + path_ + "." + name + "': it is already defined");
    }
    // Moves the overloads out, leaving the caller's list with emptied entries.
    for (auto& overload : overloads) set->overloads.push_back(std::move(overload));
    lua_pop(L, 1);
    return;
  }
  lua_pop(L, 1);
  PushFunctionSet(L, name, std::move(overloads));
  // Records the owner now, since later registrations of the name are compared with it.
  detail::ToFunctionSet(L, -1)->registrant = registrant_;
  lua_setfield(L, table, name.c_str());
}

// Looks in the class table first, then in the getters, because a static field leaves no trace in
// the table itself. If one registrant defined a field X, another binding a function X reads nil
// from the table but finds the first one's set among the getters, and throws. The setters need no
// check, as AddStaticField adds a getter for every field.
void ClassRegistration::RefuseForeignStatic(lua_State* L, const std::string& name) {
  const int top = lua_gettop(L);
  bool foreign = false;
  lua_pushstring(L, name.c_str());
  lua_rawget(L, top);
  if (const detail::FunctionSet* set = detail::ToFunctionSet(L, -1)) {
    foreign = set->registrant != registrant_;
  }
  lua_settop(L, top);
  if (!foreign && lua_getmetatable(L, top) &&
      lua_rawgetp(L, -1, &staticMetatableKey) == LUA_TBOOLEAN &&
      lua_rawgetp(L, -2, &gettersKey) == LUA_TTABLE) {
    lua_pushstring(L, name.c_str());
    lua_rawget(L, -2);
    if (const detail::FunctionSet* set = detail::ToFunctionSet(L, -1)) {
      foreign = set->registrant != registrant_;
    }
  }
  lua_settop(L, top);
  if (foreign)
    throw LuaException("cannot bind '" + path_ + "." + name + "': it is already defined");
}

void ClassRegistration::AddStatic(const std::string& name, detail::OverloadList overloads) {
  Run([&](lua_State* L) {
    PushPath(L, path_);
    RefuseForeignStatic(L, name);
    AddFunctions(L, name, overloads);
  });
}

void ClassRegistration::AddStaticField(const std::string& name, detail::OverloadList getter,
                                       detail::OverloadList setter) {
  Run([&](lua_State* L) {
    PushPath(L, path_);
    RefuseForeignStatic(L, name);
    // The value must not sit in the table itself, or reads and writes would not reach us.
    lua_pushstring(L, name.c_str());
    // Must follow the ownership check, or another registrant's function would be erased before it
    // was noticed. The raw store also avoids calling an existing setter with nil.
    lua_pushnil(L);
    lua_rawset(L, -3);
    PushStaticTable(L, -1, path_, &gettersKey);
    AddFunctions(L, name, getter);
    // Puts the class table back on top, where the -1 below expects it.
    lua_pop(L, 1);
    if (!setter.empty()) {
      PushStaticTable(L, -1, path_, &settersKey);
      AddFunctions(L, name, setter);
    }
  });
}

void ClassRegistration::AddMember(MemberTable table, const std::string& name,
                                  detail::OverloadList overloads) {
  Run([&](lua_State* L) {
    // Members go to the proxy class's tables, so path_ serves here only to word the error.
    PushMemberTable(L, proxyClass_, table);
    AddFunctions(L, name, overloads);
  });
}

void ClassRegistration::SetBase(const std::string& baseName) {
  Run([&](lua_State* L) { SetProxyBase(L, proxyClass_, baseName); });
}

}  // namespace lua
