#include "platform/lua/ProxyClass.h"

#include "platform/engine/core/TypeRegistry.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/MemberMetatable.h"
#include "platform/lua/ObjectProxy.h"
#include "platform/lua/StackGuard.h"

namespace lua {

namespace {

// Registry and metatable keys: the addresses are unique, so they never meet a script's keys.
char classesKey;  // registry[&classesKey] = { [className] = metatable }
char proxyMarkerKey;

// The proxy a metamethod was called with. Scripts can reach the metamethods through
// getmetatable and call them with anything, so this is checked.
ProxyBox& BoxAt(lua_State* L, int index) {
  ProxyBox* box = ToProxy(L, index);
  if (!box) {
    luaL_error(L, "bad self for an engine object metamethod (got %s)", luaL_typename(L, index));
  }
  return *box;
}

// __index: upvalue 1 the methods, upvalue 2 the getters.
int ProxyIndex(lua_State* L) {
  if (!BoxAt(L, 1).object) RaiseDestroyed(L, 1);
  lua_settop(L, 2);
  lua_pushvalue(L, 2);
  if (lua_gettable(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;
  lua_pop(L, 1);
  lua_pushvalue(L, 2);
  if (lua_gettable(L, lua_upvalueindex(2)) == LUA_TNIL) return 1;
  lua_pushvalue(L, 1);
  lua_call(L, 1, 1);
  return 1;
}

// __newindex: upvalue 1 the setters, upvalue 2 the getters.
int ProxyNewIndex(lua_State* L) {
  if (!BoxAt(L, 1).object) RaiseDestroyed(L, 1);
  lua_settop(L, 3);
  lua_pushvalue(L, 2);
  if (lua_gettable(L, lua_upvalueindex(1)) != LUA_TNIL) {
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 3);
    lua_call(L, 2, 0);
    return 0;
  }
  lua_pushvalue(L, 2);
  lua_gettable(L, lua_upvalueindex(2));
  return detail::RaiseUnassignable(L);
}

int ProxyEqual(lua_State* L) {
  ProxyBox* left = ToProxy(L, 1);
  ProxyBox* right = ToProxy(L, 2);
  lua_pushboolean(L, left && right && left->object.Get() == right->object.Get());
  return 1;
}

int ProxyToString(lua_State* L) {
  luaL_getmetafield(L, 1, "__name");
  engine::Object* object = BoxAt(L, 1).object.Get();
  if (object) {
    lua_pushfstring(L, "%s: %s", lua_tostring(L, -1), object->GetName().c_str());
  } else {
    lua_pushfstring(L, "destroyed %s", lua_tostring(L, -1));
  }
  return 1;
}

int ProxyCollect(lua_State* L) {
  BoxAt(L, 1).~ProxyBox();
  // A finalized proxy is no proxy any more, so a second call finds nothing to destroy.
  lua_pushnil(L);
  lua_setmetatable(L, 1);
  return 0;
}

std::string InferredBase(const std::string& className, const engine::TypeInfo* type) {
  if (!type) type = engine::TypeRegistry::Find(className);
  if (type && type->Base()) return type->Base()->Name();
  return className == "Object" ? std::string() : std::string("Object");
}

void PushClasses(lua_State* L) {
  detail::PushRegistryTable(L, &classesKey);
}

// Points each member table of the metatable at `index` to the same table of the base's
// metatable at `baseIndex`.
void ChainMembers(lua_State* L, int index, int baseIndex) {
  for (MemberTable which : {MemberTable::Methods, MemberTable::Getters, MemberTable::Setters}) {
    lua_rawgetp(L, index, detail::MemberTableKey(which));
    lua_createtable(L, 0, 1);
    lua_rawgetp(L, baseIndex, detail::MemberTableKey(which));
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
  }
}

void MakeClass(lua_State* L, const std::string& className) {
  detail::PushNewMemberMetatable(
      L, className, {ProxyIndex, ProxyNewIndex, ProxyEqual, ProxyToString, ProxyCollect});
  lua_pushboolean(L, 1);
  lua_rawsetp(L, -2, &proxyMarkerKey);
}

}  // namespace

void PushProxyMetatable(lua_State* L, const std::string& className, const engine::TypeInfo* type) {
  if (!lua_checkstack(L, 8)) throw LuaException("Lua stack overflow");
  StackGuard guard(L, 1);
  PushClasses(L);
  if (lua_getfield(L, -1, className.c_str()) == LUA_TTABLE) {
    lua_remove(L, -2);
    return;
  }
  lua_pop(L, 1);
  MakeClass(L, className);
  lua_pushvalue(L, -1);
  lua_setfield(L, -3, className.c_str());
  lua_remove(L, -2);
  const std::string base = InferredBase(className, type);
  if (!base.empty()) {
    const int metatable = lua_gettop(L);
    PushProxyMetatable(L, base, type ? type->Base() : nullptr);
    ChainMembers(L, metatable, metatable + 1);
    lua_pop(L, 1);
  }
}

void PushMemberTable(lua_State* L, const std::string& className, MemberTable which) {
  PushProxyMetatable(L, className);
  lua_rawgetp(L, -1, detail::MemberTableKey(which));
  lua_remove(L, -2);
}

void SetProxyBase(lua_State* L, const std::string& className, const std::string& baseName) {
  if (className == baseName) throw LuaException("class " + className + " cannot be its own base");
  PushProxyMetatable(L, className);
  PushProxyMetatable(L, baseName);
  const int base = lua_gettop(L);
  ChainMembers(L, base - 1, base);
  lua_pop(L, 2);
}

bool IsProxyMetatable(lua_State* L, int index) {
  const bool marked = lua_rawgetp(L, index, &proxyMarkerKey) == LUA_TBOOLEAN;
  lua_pop(L, 1);
  return marked;
}

MemberReach FindProxyMember(lua_State* L, const std::string& className, const std::string& name) {
  if (!lua_checkstack(L, 4)) throw LuaException("Lua stack overflow");
  const int top = lua_gettop(L);
  MemberReach reach;
  const bool known = lua_rawgetp(L, LUA_REGISTRYINDEX, &classesKey) == LUA_TTABLE &&
                     lua_getfield(L, -1, className.c_str()) == LUA_TTABLE;
  if (known) {
    // Plain lookups: each member table reaches its base's through an __index table. A method
    // shadows a property of the same name, as in ProxyIndex.
    auto holds = [&](MemberTable which) {
      lua_rawgetp(L, -1, detail::MemberTableKey(which));
      const bool found = lua_getfield(L, -1, name.c_str()) != LUA_TNIL;
      lua_pop(L, 2);
      return found;
    };
    if (holds(MemberTable::Methods)) {
      reach.form = MemberForm::Function;
    } else if (holds(MemberTable::Getters)) {
      reach.form = MemberForm::Value;
    }
    reach.writable = holds(MemberTable::Setters);
  }
  lua_settop(L, top);
  return reach;
}

}  // namespace lua
