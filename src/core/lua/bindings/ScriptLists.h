#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace orvessa {

// The string entries of an array table, in order; nothing for nil.
std::vector<std::string> StringsOf(const lua::LuaTable& table);
// The texts as an array table, in order.
lua::LuaTable StringsTable(lua::LuaState& state, const std::vector<std::string>& items);
// The integers as an array table, in order.
lua::LuaTable IntegersTable(lua::LuaState& state, const std::vector<int32_t>& items);

// The string-to-string pairs of a table; nothing for nil. A pair whose key or value is not a
// string is skipped with a warning naming `function`.
std::map<std::string, std::string> StringDictOf(const lua::LuaTable& table, const char* function);
// The pairs as a table of string keys.
lua::LuaTable StringDictTable(lua::LuaState& state, const std::map<std::string, std::string>& dict);

// The vectors of an array table whose entries are {x = , y = , z = } or {x, y, z} (a missing
// coordinate reads 0), in order; nothing for nil. An entry that is not a table is refused as
// std::invalid_argument "bad argument #<position> to '<function>' (entry <i> is not a
// Vector3)", Lua's argument error when it leaves a binding.
std::vector<engine::Vector3> Vector3sOf(const lua::LuaTable& array, int position,
                                        const char* function);
// The same for 2D vectors ({x = , y = } or {x, y}; "is not a Vector2").
std::vector<engine::Vector2> Vector2sOf(const lua::LuaTable& array, int position,
                                        const char* function);
// A script's index → point table ({x = , y = , z = }, a missing coordinate reads 0) as a map
// by index; entries whose key is no whole number or whose value is no table are skipped.
std::map<int32_t, engine::Vector3> IndexedVector3sOf(const lua::LuaTable& table);
// The vectors as an array of Vector3 tables, in order: a copy made at each call.
lua::LuaTable Vector3sTable(lua::LuaState& state, const std::vector<engine::Vector3>& vectors);
// The same for 2D vectors ({x = , y = }).
lua::LuaTable Vector2sTable(lua::LuaState& state, const std::vector<engine::Vector2>& vectors);

// A list of engine objects as an array of its present objects, in order.
template <class T>
lua::LuaTable TableOf(lua::LuaState& state, const std::vector<engine::Ref<T>>& list) {
  lua::LuaTable table = lua::LuaTable::New(state);
  int64_t index = 1;
  for (const engine::Ref<T>& item : list) {
    if (item) table.Set(index++, lua::Value(item));
  }
  return table;
}

// The objects of an array table as a list of T, in order; nothing for nil. An entry that is
// not a T is an error naming `field` (the script name of the list, "Class.field"), and no
// list comes back.
template <class T>
std::vector<engine::Ref<T>> RefsOf(const lua::LuaTable& table, const std::string& field) {
  std::vector<engine::Ref<T>> list;
  const int64_t length = table.IsEmpty() ? 0 : table.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const engine::Ref<engine::Object> object = table.Get(i).AsObject();
    T* typed = dynamic_cast<T*>(object.Get());
    if (!typed) {
      throw std::invalid_argument(field + ": entry " + std::to_string(i) +
                                  " is not of the list's type");
    }
    list.emplace_back(typed);
  }
  return list;
}

}  // namespace orvessa
