#include "platform/lua/SharedBox.h"

#include <new>
#include <string>

#include "platform/lua/LuaException.h"
#include "platform/lua/StackGuard.h"

namespace lua::detail {

namespace {

std::string MetatableName(const std::string& className) {
  return "box:" + className;
}

int CollectBox(lua_State* L) {
  static_cast<SharedBox*>(lua_touserdata(L, 1))->~SharedBox();
  return 0;
}

// Boxes are equal when they hold the same object. Lua calls __eq only for two userdata.
int BoxesEqual(lua_State* L) {
  const void* a = nullptr;
  const void* b = nullptr;
  if (lua_getmetatable(L, 1) && lua_getmetatable(L, 2) && lua_rawequal(L, -1, -2)) {
    a = static_cast<SharedBox*>(lua_touserdata(L, 1))->object.get();
    b = static_cast<SharedBox*>(lua_touserdata(L, 2))->object.get();
  }
  lua_pushboolean(L, a != nullptr && a == b);
  return 1;
}

int BoxToString(lua_State* L) {
  luaL_getmetafield(L, 1, "__name");
  lua_pushfstring(L, "%s: %p", lua_tostring(L, -1),
                  static_cast<SharedBox*>(lua_touserdata(L, 1))->object.get());
  return 1;
}

// Pushes the metatable of the boxes of `className`, making it when missing.
void PushBoxMetatable(lua_State* L, const std::string& className) {
  if (!luaL_newmetatable(L, MetatableName(className).c_str())) return;
  // luaL_newmetatable set __name to the registry name; scripts see the class's own name.
  lua_pushstring(L, className.c_str());
  lua_setfield(L, -2, "__name");
  lua_pushcfunction(L, CollectBox);
  lua_setfield(L, -2, "__gc");
  lua_pushcfunction(L, BoxesEqual);
  lua_setfield(L, -2, "__eq");
  lua_pushcfunction(L, BoxToString);
  lua_setfield(L, -2, "__tostring");
  // Kept from scripts: the box must be destroyed exactly once, by the collector.
  lua_pushboolean(L, 0);
  lua_setfield(L, -2, "__metatable");
}

}  // namespace

void PushSharedBox(lua_State* L, std::shared_ptr<void> object, const std::string& className) {
  if (!lua_checkstack(L, 4)) throw LuaException("Lua stack overflow");
  void* block = lua_newuserdata(L, sizeof(SharedBox));
  new (block) SharedBox{std::move(object)};
  PushBoxMetatable(L, className);
  lua_setmetatable(L, -2);
}

SharedBox* ToSharedBox(lua_State* L, int index, const std::string& className) {
  return static_cast<SharedBox*>(luaL_testudata(L, index, MetatableName(className).c_str()));
}

void BindSharedBoxes(lua_State* L, const std::string& className, const std::string& classPath) {
  if (!L) throw LuaException("cannot bind the boxes of " + className + ": the state is closed");
  StackGuard guard(L, 0);
  PushBoxMetatable(L, className);
  lua_pushglobaltable(L);
  size_t start = 0;
  while (true) {
    const size_t dot = classPath.find('.', start);
    const std::string part = classPath.substr(start, dot == std::string::npos ? dot : dot - start);
    if (lua_getfield(L, -1, part.c_str()) != LUA_TTABLE) {
      lua_pop(L, 3);
      throw LuaException("cannot bind the boxes of " + className + ": no class table '" +
                         classPath + "'");
    }
    lua_remove(L, -2);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  lua_setfield(L, -2, "__index");
  lua_pop(L, 1);
}

}  // namespace lua::detail
