#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

// The per-state lists of the state-indexed components as scripts see them: arrays whose index
// i + 1 is state i. A missing or destroyed entry is a nil hole, so every entry keeps its state.
namespace orvessa::state_lists {

template <class T>
lua::LuaTable RefsTable(lua::LuaState& state, const std::vector<engine::Ref<T>>& list) {
  lua::LuaTable table = lua::LuaTable::New(state);
  int64_t index = 0;
  for (const engine::Ref<T>& item : list) table.Set(++index, lua::Value(item));
  return table;
}

// Entries 1 to #table; nil is a missing entry. An entry that is not a T is an error naming
// `field` ("Class.field"), and no list comes back.
template <class T>
std::vector<engine::Ref<T>> RefsOf(const lua::LuaTable& table, const std::string& field) {
  std::vector<engine::Ref<T>> list;
  const int64_t length = table.IsEmpty() ? 0 : table.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = table.Get(i);
    if (entry.IsNil()) {
      list.emplace_back();
      continue;
    }
    T* typed = dynamic_cast<T*>(entry.AsObject().Get());
    if (!typed) {
      throw std::invalid_argument(field + ": entry " + std::to_string(i) +
                                  " is not of the list's type");
    }
    list.emplace_back(typed);
  }
  return list;
}

// Colours as an array of {r = , g = , b = , a = } tables.
lua::LuaTable ColorsTable(lua::LuaState& state, const std::vector<engine::Color>& colors);
// Entries 1 to #table, each {r = , g = , b = [, a = ]} or {r, g, b[, a]} (alpha 1 when left
// out); anything else is an error naming `field`.
std::vector<engine::Color> ColorsOf(const lua::LuaTable& table, const std::string& field);

}  // namespace orvessa::state_lists
