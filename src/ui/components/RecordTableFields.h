#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaState.h"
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

// The {target = , operation = , key = } records that name a scene object, a moment or action
// and a key (the parameter handler's and the event emitter's items), as their templates write
// them.
template <class Record>
lua::LuaTable TargetOperationKeyTable(lua::LuaState& state, const Record& record) {
  lua::LuaTable table = lua::LuaTable::New(state);
  table.Set("target", lua::Value(record.target));
  table.Set("operation", lua::Value(static_cast<int64_t>(record.operation)));
  table.Set("key", lua::Value(record.key));
  return table;
}

// Missing members are no target, operation 0 (None) and ""; a target that is not a scene object
// or an operation outside 0 to `last` is an error naming `where`.
template <class Record>
Record TargetOperationKeyOf(const lua::LuaTable& table, const std::string& where,
                            decltype(Record::operation) last) {
  using Operation = decltype(Record::operation);
  Record record;
  record.target = ObjectField<engine::SceneObject>(table, "target", where);
  const int64_t operation = table.TryGet<int64_t>("operation", 0);
  if (operation < 0 || operation > static_cast<int64_t>(last)) {
    throw std::invalid_argument(where + ".operation: there is no operation " +
                                std::to_string(operation));
  }
  record.operation = static_cast<Operation>(operation);
  record.key = table.TryGet<std::string>("key", "");
  return record;
}

}  // namespace orvessa::record_tables
