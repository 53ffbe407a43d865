#pragma once

#include <optional>
#include <vector>

#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace orvessa {

// Window arguments cross as an array table: its entries in order, none for nil.
inline std::optional<std::vector<lua::Value>> WindowArgsOf(const lua::LuaTable& table) {
  if (table.IsEmpty()) return std::nullopt;
  std::vector<lua::Value> args;
  for (int64_t i = 1, n = table.Length(); i <= n; ++i) args.push_back(table.Get(i));
  return args;
}

}  // namespace orvessa
