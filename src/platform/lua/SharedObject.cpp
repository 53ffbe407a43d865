#include "platform/lua/SharedObject.h"

#include <mutex>
#include <new>

#include "platform/lua/LuaException.h"
#include "platform/lua/MemberMetatable.h"
#include "platform/lua/ProtectedCall.h"
#include "platform/lua/StackGuard.h"

namespace lua {

namespace {

// Registry and metatable keys: the addresses are unique, so they never meet a script's keys.
char classesKey;  // registry[&classesKey] = { [className] = metatable }
char typeKey;     // metatable[&typeKey] = light userdata: the class identity

// The block of any shared object at `index`, whatever its class; null for other values.
detail::SharedBox* AnyBox(lua_State* L, int index) {
  void* block = lua_touserdata(L, index);
  if (!block || lua_type(L, index) != LUA_TUSERDATA) return nullptr;
  if (!lua_getmetatable(L, index)) return nullptr;
  const bool shared = lua_rawgetp(L, -1, &typeKey) == LUA_TLIGHTUSERDATA;
  lua_pop(L, 2);
  return shared ? static_cast<detail::SharedBox*>(block) : nullptr;
}

// Scripts can reach the metamethods through getmetatable and call them with anything.
detail::SharedBox& BoxAt(lua_State* L, int index) {
  detail::SharedBox* box = AnyBox(L, index);
  if (!box)
    luaL_error(L, "bad self for a shared object metamethod (got %s)", luaL_typename(L, index));
  return *box;
}

// __index: upvalue 1 the methods, upvalue 2 the getters.
int SharedIndex(lua_State* L) {
  BoxAt(L, 1);
  lua_settop(L, 2);
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;
  lua_pop(L, 1);
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(2)) == LUA_TNIL) return 1;
  lua_pushvalue(L, 1);
  lua_call(L, 1, 1);
  return 1;
}

// __newindex: upvalue 1 the setters, upvalue 2 the getters.
int SharedNewIndex(lua_State* L) {
  BoxAt(L, 1);
  lua_settop(L, 3);
  lua_pushvalue(L, 2);
  if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) {
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 3);
    lua_call(L, 2, 0);
    return 0;
  }
  lua_pushvalue(L, 2);
  lua_rawget(L, lua_upvalueindex(2));
  return detail::RaiseUnassignable(L);
}

int SharedEqual(lua_State* L) {
  detail::SharedBox* left = AnyBox(L, 1);
  detail::SharedBox* right = AnyBox(L, 2);
  lua_pushboolean(L, left && right && left->object == right->object);
  return 1;
}

int SharedToString(lua_State* L) {
  detail::SharedBox& box = BoxAt(L, 1);
  lua_settop(L, 1);
  // A class that binds a ToString method gives that text.
  lua_getmetatable(L, 1);
  if (lua_rawgetp(L, -1, detail::MemberTableKey(MemberTable::Methods)) == LUA_TTABLE) {
    lua_pushliteral(L, "ToString");
    if (lua_rawget(L, -2) == LUA_TFUNCTION) {
      lua_pushvalue(L, 1);
      lua_call(L, 1, 1);
      if (lua_type(L, -1) == LUA_TSTRING) return 1;
    }
  }
  lua_settop(L, 1);
  luaL_getmetafield(L, 1, "__name");
  lua_pushfstring(L, "%s: %p", lua_tostring(L, -1), box.object.get());
  return 1;
}

int SharedCollect(lua_State* L) {
  BoxAt(L, 1).~SharedBox();
  // A finalized box holds nothing any more, so a second call finds nothing to release.
  lua_pushnil(L);
  lua_setmetatable(L, 1);
  return 0;
}

void PushClasses(lua_State* L) {
  detail::PushRegistryTable(L, &classesKey);
}

void MakeClass(lua_State* L, const void* type, const std::string& name) {
  detail::PushNewMemberMetatable(
      L, name, {SharedIndex, SharedNewIndex, SharedEqual, SharedToString, SharedCollect});
  lua_pushlightuserdata(L, const_cast<void*>(type));
  lua_rawsetp(L, -2, &typeKey);
}

}  // namespace

namespace detail {

void PushSharedMetatable(lua_State* L, const void* type, const std::string& name) {
  if (!lua_checkstack(L, 8)) throw LuaException("Lua stack overflow");
  StackGuard guard(L, 1);
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, type) == LUA_TTABLE) return;
  lua_pop(L, 1);
  const std::string className = name.empty() ? std::string("object") : name;
  MakeClass(L, type, className);
  lua_pushvalue(L, -1);
  lua_rawsetp(L, LUA_REGISTRYINDEX, type);
  PushClasses(L);
  lua_pushvalue(L, -2);
  lua_setfield(L, -2, className.c_str());
  lua_pop(L, 1);
}

void PushSharedBox(lua_State* L, std::shared_ptr<void> object, const void* type,
                   const std::string& name) {
  // The metatable first: once the block is built nothing may raise before its finalizer is set.
  PushSharedMetatable(L, type, name);
  void* block = lua_newuserdata(L, sizeof(SharedBox));
  new (block) SharedBox{std::move(object), type};
  lua_insert(L, -2);
  lua_setmetatable(L, -2);
}

SharedBox* ToSharedBox(lua_State* L, int index, const void* type) {
  SharedBox* box = AnyBox(L, index);
  return box && box->type == type ? box : nullptr;
}

}  // namespace detail

void PushSharedMemberTable(lua_State* L, const std::string& className, MemberTable which) {
  PushClasses(L);
  if (lua_getfield(L, -1, className.c_str()) == LUA_TTABLE) {
    lua_rawgetp(L, -1, detail::MemberTableKey(which));
    lua_remove(L, -2);
  }
  lua_remove(L, -2);
}

MemberReach FindSharedMember(LuaState& state, const std::string& className,
                             const std::string& name) {
  lua_State* L = state.Raw();
  if (!L) return {};
  std::lock_guard<std::recursive_mutex> lock(state.Lock());
  if (!lua_checkstack(L, 4)) throw LuaException("Lua stack overflow");
  const int top = lua_gettop(L);
  // The member tables are plain tables without metatables: raw lookups run no getter.
  auto holds = [&](MemberTable which) {
    PushSharedMemberTable(L, className, which);
    bool found = false;
    if (lua_istable(L, -1)) {
      lua_pushstring(L, name.c_str());
      found = lua_rawget(L, -2) != LUA_TNIL;
    }
    lua_settop(L, top);
    return found;
  };
  // A method shadows a property of the same name, as in SharedIndex.
  MemberReach reach;
  if (holds(MemberTable::Methods)) {
    reach.form = MemberForm::Function;
  } else if (holds(MemberTable::Getters)) {
    reach.form = MemberForm::Value;
  }
  reach.writable = holds(MemberTable::Setters);
  return reach;
}

SharedClassRegistration::SharedClassRegistration(LuaState& state, std::string path,
                                                 const void* type, const std::string& className)
    : ClassRegistration(state, std::move(path), {}, nullptr, {}),
      state_(state),
      type_(type),
      className_(className) {}

void SharedClassRegistration::AddSharedMember(MemberTable table, const std::string& name,
                                              detail::OverloadList overloads) {
  lua_State* L = state_.Raw();
  if (!L) throw LuaException("cannot bind '" + className_ + "': the Lua state is closed");
  std::lock_guard<std::recursive_mutex> lock(state_.Lock());
  RunProtected(L, [&](lua_State* inner) {
    detail::PushSharedMetatable(inner, type_, className_);
    lua_rawgetp(inner, -1, detail::MemberTableKey(table));
    detail::PushFunctionSet(inner, name, std::move(overloads));
    lua_setfield(inner, -2, name.c_str());
  });
}

}  // namespace lua
