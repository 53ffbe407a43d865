#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

// Reading the members of records that cross to the scripts as plain tables.
namespace orvessa::record_tables {

// The engine object of type T under `key`: none for nil; anything else that is not a T is an
// error naming `where` and the key.
template <class T>
engine::Ref<T> ObjectField(const lua::LuaTable& table, const char* key, const std::string& where) {
  const lua::Value value = table.Get(key);
  if (value.IsNil()) return {};
  T* typed = dynamic_cast<T*>(value.AsObject().Get());
  if (!typed) {
    throw std::invalid_argument(where + "." + key + ": " + value.TypeName() + " is not of the " +
                                "member's type");
  }
  return engine::Ref<T>(typed);
}

// The table entries of an array in index order, each read by `read(table, where)`; an entry
// that is not a table is an error naming `where` and its index. Nothing for nil.
template <class R, class Read>
std::vector<R> RecordsOf(const lua::LuaTable& array, const std::string& where, Read read) {
  std::vector<R> records;
  const int64_t count = array.IsEmpty() ? 0 : array.Length();
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value entry = array.Get(i);
    const std::string at = where + "[" + std::to_string(i) + "]";
    if (entry.GetKind() != lua::Value::Kind::Table) {
      throw std::invalid_argument(at + ": " + entry.TypeName() + ", not a table");
    }
    records.push_back(read(entry.AsTable(), at));
  }
  return records;
}

}  // namespace orvessa::record_tables
