/*
 * Carries values between C++ and the Lua stack, with one switch for each direction. Pushing leaves
 * one new slot and reading leaves the stack as it was, which the guards check in debug builds.
 * What has no plain C++ form is read into a registry slot and pushed back from it.
 */
#include "platform/lua/ValueStack.h"

#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/ObjectProxy.h"
#include "platform/lua/StackGuard.h"

namespace lua {

void PushValueSlow(lua_State* L, const Value& value) {
  StackGuard guard(L, 1);
  switch (value.GetKind()) {
    case Value::Kind::String: {
      const std::string& bytes = value.AsString();
      lua_pushlstring(L, bytes.data(), bytes.size());
      return;
    }
    case Value::Kind::Object:
      PushObject(L, value.AsObject().Get());
      return;
    case Value::Kind::Table:
    case Value::Kind::Function:
    case Value::Kind::Userdata:
      value.GetReference()->Push(L);
      return;
    default:
      // Scalar kinds go back to PushValue, which handles them itself, so the two functions do not
      // call each other endlessly.
      PushValue(L, value);
  }
}

Value ReadValue(lua_State* L, int index) {
  StackGuard guard(L);
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN:
      return Value(lua_toboolean(L, index) != 0);
    case LUA_TNUMBER:
      // Tests how the number is stored, not its value: 3 reads as Integer, 3.0 as Number.
      if (lua_isinteger(L, index)) return Value(static_cast<int64_t>(lua_tointeger(L, index)));
      return Value(static_cast<double>(lua_tonumber(L, index)));
    case LUA_TSTRING: {
      size_t length = 0;
      const char* bytes = lua_tolstring(L, index, &length);
      return Value(std::string(bytes, length));
    }
    case LUA_TTABLE:
      // FromTop takes the top value, so it gets a copy and the caller's slot stays.
      lua_pushvalue(L, index);
      return Value(LuaTable(Reference::FromTop(L)));
    case LUA_TFUNCTION:
      lua_pushvalue(L, index);
      return Value(LuaFunction(Reference::FromTop(L)));
    case LUA_TUSERDATA:
      // Userdata that is no proxy falls through and is held by slot.
      if (ProxyBox* box = ToProxy(L, index)) return Value(box->object.Get());
      [[fallthrough]];
    case LUA_TLIGHTUSERDATA:
    case LUA_TTHREAD:
      lua_pushvalue(L, index);
      return Value::Userdata(Reference::FromTop(L));
    default:
      return Value();
  }
}

}  // namespace lua
