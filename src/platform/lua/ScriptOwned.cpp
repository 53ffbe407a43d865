#include "platform/lua/ScriptOwned.h"

#include <new>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/ObjectProxy.h"
#include "platform/lua/StackGuard.h"

namespace lua {

namespace {

char ownerMetatableKey;  // registry[&ownerMetatableKey] = the metatable of owner blocks

// The block that holds a share of an instance; it is the user value of the instance's proxy,
// so it lives exactly as long as the proxy.
struct OwnerBox {
  std::shared_ptr<engine::Object> object;
};

int OwnerCollect(lua_State* L) {
  static_cast<OwnerBox*>(lua_touserdata(L, 1))->~OwnerBox();
  return 0;
}

void PushOwnerMetatable(lua_State* L) {
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, &ownerMetatableKey) == LUA_TTABLE) return;
  lua_pop(L, 1);
  lua_createtable(L, 0, 2);
  lua_pushcfunction(L, OwnerCollect);
  lua_setfield(L, -2, "__gc");
  // Scripts never see the block, but keep its metatable out of their reach all the same.
  lua_pushboolean(L, 0);
  lua_setfield(L, -2, "__metatable");
  lua_pushvalue(L, -1);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &ownerMetatableKey);
}

}  // namespace

void PushOwnedObject(lua_State* L, std::shared_ptr<engine::Object> object) {
  PushObject(L, object.get());
  if (lua_isnil(L, -1)) return;
  if (!lua_checkstack(L, 3)) throw LuaException("Lua stack overflow");
  StackGuard guard(L, 0);
  // The metatable first: once the block is built nothing may raise before its finalizer is set.
  PushOwnerMetatable(L);
  void* block = lua_newuserdata(L, sizeof(OwnerBox));
  new (block) OwnerBox{std::move(object)};
  lua_insert(L, -2);
  lua_setmetatable(L, -2);
  // A proxy pushed again (from the cache) replaces its older block, which then lets go.
  lua_setuservalue(L, -2);
}

void LogDestroyRefused(const char* typeName) {
  engine::Debug::LogWarning(std::string("A ") + typeName +
                            " belongs to the script that holds it and is not destroyed");
}

}  // namespace lua
