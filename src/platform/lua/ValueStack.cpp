#include "lua/ValueStack.h"

#include "lua/LuaFunction.h"
#include "lua/LuaTable.h"
#include "lua/ObjectProxy.h"

namespace lua {

void PushValue(lua_State* L, const Value& value) {
  switch (value.GetKind()) {
    case Value::Kind::Nil:
      lua_pushnil(L);
      return;
    case Value::Kind::Boolean:
      lua_pushboolean(L, value.AsBool());
      return;
    case Value::Kind::Integer:
      lua_pushinteger(L, static_cast<lua_Integer>(value.AsInteger()));
      return;
    case Value::Kind::Number:
      lua_pushnumber(L, static_cast<lua_Number>(value.AsNumber()));
      return;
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
  }
  lua_pushnil(L);
}

Value ReadValue(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN:
      return Value(lua_toboolean(L, index) != 0);
    case LUA_TNUMBER:
      if (lua_isinteger(L, index)) return Value(static_cast<int64_t>(lua_tointeger(L, index)));
      return Value(static_cast<double>(lua_tonumber(L, index)));
    case LUA_TSTRING: {
      size_t length = 0;
      const char* bytes = lua_tolstring(L, index, &length);
      return Value(std::string(bytes, length));
    }
    case LUA_TTABLE:
      lua_pushvalue(L, index);
      return Value(LuaTable(Reference::FromTop(L)));
    case LUA_TFUNCTION:
      lua_pushvalue(L, index);
      return Value(LuaFunction(Reference::FromTop(L)));
    case LUA_TUSERDATA:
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

bool ReadFlag(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN:
      return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER:
    case LUA_TSTRING:
    case LUA_TTABLE:
    case LUA_TFUNCTION:
    case LUA_TUSERDATA:
      return true;
    default:  // none, nil, light userdata, thread
      return false;
  }
}

}  // namespace lua
