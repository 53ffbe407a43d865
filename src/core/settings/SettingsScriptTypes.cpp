/*
 * Carries dates and mixed values across the Lua stack, and defines how mixed values compare and
 * how Lua values read as text. Simple kinds are copied and a NewList is shared. What has no C++
 * form is wrapped as a lua::Value inside an ObjectValue, which PushMixed later unwraps.
 * TryReadMixed does this from a stack slot and FromValue from a value already read, so the two
 * must sort kinds alike.
 */
#include "core/settings/SettingsScriptTypes.h"

#include <memory>
#include <string>

#include "core/settings/NewList.h"
#include "platform/lua/ValueStack.h"

namespace orvessa::script_values {

// Leaves the stack as it was on every path and writes out only on success, so a rejected table
// does not disturb the caller's date.
bool TryReadDate(lua_State* L, int index, Date& out) {
  if (lua_type(L, index) != LUA_TTABLE) return false;
  // A relative index such as -1 would point at the pushed field after the first lua_getfield, so
  // it is made absolute first.
  index = lua_absindex(L, index);
  lua_getfield(L, index, "ticks");
  int whole = 0;
  const lua_Integer ticks = lua_tointegerx(L, -1, &whole);
  // lua_tointegerx also converts numeric strings, hence the type check: 5 and 5.0 pass, "5" and
  // 5.5 do not.
  const bool ticksFit = lua_type(L, -1) == LUA_TNUMBER && whole;
  lua_pop(L, 1);
  if (!ticksFit) return false;
  DateKind kind = DateKind::Unspecified;
  const int kindType = lua_getfield(L, index, "kind");
  const lua_Integer kindNumber = lua_tointegerx(L, -1, &whole);
  lua_pop(L, 1);
  // Only an absent kind falls back to Unspecified; one that is present but not a whole number from
  // 0 to 2 rejects the whole date.
  if (kindType != LUA_TNIL) {
    if (kindType != LUA_TNUMBER || !whole || kindNumber < 0 || kindNumber > 2) return false;
    kind = static_cast<DateKind>(kindNumber);
  }
  out = Date{ticks, kind};
  return true;
}

void PushDate(lua_State* L, const Date& date) {
  lua_createtable(L, 0, 2);
  lua_pushinteger(L, date.ticks);
  lua_setfield(L, -2, "ticks");
  lua_pushinteger(L, static_cast<lua_Integer>(date.kind));
  lua_setfield(L, -2, "kind");
}

bool TryReadMixed(lua_State* L, int index, MixedValue& out) {
  switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      out = std::monostate{};
      return true;
    case LUA_TBOOLEAN:
      out = lua_toboolean(L, index) != 0;
      return true;
    case LUA_TNUMBER:
      // The Lua subtype decides, not the numeric value: 1 becomes an int64_t and 1.0 a double, so
      // each goes back as the subtype it came in.
      if (lua_isinteger(L, index)) {
        out = static_cast<int64_t>(lua_tointeger(L, index));
      } else {
        out = static_cast<double>(lua_tonumber(L, index));
      }
      return true;
    case LUA_TSTRING: {
      size_t length = 0;
      // The explicit length keeps strings with embedded zero bytes whole.
      const char* bytes = lua_tolstring(L, index, &length);
      out = std::string(bytes, length);
      return true;
    }
    default:
      break;
  }
  // Must come before the generic wrapping below, or a NewList would become an opaque object and
  // lose its list kind.
  if (std::shared_ptr<NewList> list = lua::ToShared<NewList>(L, index)) {
    out = std::shared_ptr<ValueList>(std::move(list));
    return true;
  }
  out = ObjectValue::Of(std::make_shared<lua::Value>(lua::ReadValue(L, index)));
  return true;
}

void PushMixed(lua_State* L, const MixedValue& value) {
  std::visit(
      [L](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        // The bool branch has to precede the integral one, since bool is an integral type and
        // would otherwise be pushed as 0 or 1.
        if constexpr (std::is_same_v<V, std::monostate>) {
          lua_pushnil(L);
        } else if constexpr (std::is_same_v<V, bool>) {
          lua_pushboolean(L, v);
        } else if constexpr (std::is_integral_v<V>) {
          lua_pushinteger(L, static_cast<lua_Integer>(v));
        } else if constexpr (std::is_floating_point_v<V>) {
          lua_pushnumber(L, static_cast<lua_Number>(v));
        } else if constexpr (std::is_same_v<V, std::string>) {
          lua_pushlstring(L, v.data(), v.size());
        } else if constexpr (std::is_same_v<V, std::shared_ptr<ValueList>>) {
          lua::PushShared(L, v ? NewList::Create(v) : std::shared_ptr<NewList>());
        } else if constexpr (std::is_same_v<V, std::shared_ptr<ValueMap>>) {
          if (!v) {
            lua_pushnil(L);
            return;
          }
          // Nested maps recurse while the outer tables are still on the stack, so each level
          // reserves its own slots.
          luaL_checkstack(L, 3, "mixed value table");
          lua_createtable(L, 0, static_cast<int>(v->entries.size()));
          for (const auto& [key, entry] : v->entries) {
            // An entry holding std::monostate pushes nil, and assigning nil leaves that key absent
            // from the new table.
            PushMixed(L, entry);
            lua_setfield(L, -2, key.c_str());
          }
        } else {
          const std::shared_ptr<lua::Value> carried = v.template As<lua::Value>();
          if (carried) {
            lua::PushValue(L, *carried);
          } else {
            lua_pushnil(L);
          }
        }
      },
      value);
}

MixedValue FromValue(const lua::Value& value) {
  switch (value.GetKind()) {
    case lua::Value::Kind::Nil:
      return std::monostate{};
    case lua::Value::Kind::Boolean:
      return value.AsBool();
    case lua::Value::Kind::Integer:
      return value.AsInteger();
    case lua::Value::Kind::Number:
      return value.AsNumber();
    case lua::Value::Kind::String:
      return value.AsString();
    case lua::Value::Kind::Userdata:
      if (std::shared_ptr<NewList> list = lua::ToShared<NewList>(value)) {
        return std::shared_ptr<ValueList>(std::move(list));
      }
      break;
    default:
      break;
  }
  return ObjectValue::Of(std::make_shared<lua::Value>(value));
}

// Every read wraps a Lua value in a newly allocated holder, so the same Lua table read twice sits
// in two holders. Comparing the contents makes them equal; other pairs use the variant's own
// comparison.
bool MixedEquals(const MixedValue& a, const MixedValue& b) {
  const ObjectValue* left = std::get_if<ObjectValue>(&a);
  const ObjectValue* right = std::get_if<ObjectValue>(&b);
  if (left && right) {
    const std::shared_ptr<lua::Value> leftValue = left->As<lua::Value>();
    const std::shared_ptr<lua::Value> rightValue = right->As<lua::Value>();
    if (leftValue && rightValue) return *leftValue == *rightValue;
  }
  return a == b;
}

std::string TextOf(const lua::Value& value) {
  switch (value.GetKind()) {
    case lua::Value::Kind::Boolean:
      return ValueConvert::ToText(value.AsBool());
    case lua::Value::Kind::Integer:
      return ValueConvert::ToText(value.AsInteger());
    case lua::Value::Kind::Number:
      return ValueConvert::ToText(value.AsNumber());
    case lua::Value::Kind::String:
      return value.AsString();
    case lua::Value::Kind::Nil:
      return std::string();
    default:
      // Tables, functions and userdata give their type name, not their contents.
      return value.TypeName();
  }
}

}  // namespace orvessa::script_values
