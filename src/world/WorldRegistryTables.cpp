/*
 * Walks tables that come from scripts and passes each well-formed entry to a callback, so one bad
 * entry costs an error line and not the rest of the batch. Both walkers read ids through the same
 * helper and therefore accept the same numbers. Nothing is kept between calls, and the callbacks
 * run before the walker returns. The \"info\" reader works on one parameter table and reports
 * failure to its caller instead of skipping.
 */
#include "world/WorldRegistryTables.h"

#include <cmath>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Value.h"

namespace orvessa::world_registry_detail {

namespace {

// A whole-number id: an integer, or a float that holds one.
bool ReadBatchId(const lua::Value& value, int64_t& id) {
  if (value.GetKind() == lua::Value::Kind::Integer) {
    id = value.AsInteger();
    return true;
  }
  if (value.GetKind() == lua::Value::Kind::Number) {
    const double number = value.AsNumber();
    // 3.0 is read as 3 and 3.5 is refused. NaN fails the first test because it differs from
    // itself, and infinity fails the second. The limit lies just below 2^63 (about 9.22e18), so
    // the cast below cannot overflow.
    if (std::trunc(number) != number || std::abs(number) > 9.0e18) return false;
    id = static_cast<int64_t>(number);
    return true;
  }
  return false;
}

// A value of another kind, such as a number or a string, counts as missing and raises no error.
lua::LuaTable TableOrEmpty(const lua::Value& value) {
  return value.GetKind() == lua::Value::Kind::Table ? value.AsTable() : lua::LuaTable();
}

}  // namespace

void ForEachBatchItem(const lua::LuaTable& batch, const char* who,
                      const std::function<void(int64_t id, const lua::LuaTable& param,
                                               const lua::LuaTable& script)>& add) {
  if (!batch.IsValid()) return;
  // Read once, so entries that the callback appends to the batch are not visited in this walk.
  const int64_t count = batch.Length();
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value item = batch.Get(i);
    int64_t id = 0;
    // The kind is tested first, so AsTable is reached only for a table.
    if (item.GetKind() != lua::Value::Kind::Table || !ReadBatchId(item.AsTable().Get(1), id)) {
      engine::Debug::LogError(
          Format("World.{0}: item {1} is not {{id, param, script}}; skipped.", who, i));
      continue;
    }
    const lua::LuaTable entry = item.AsTable();
    add(id, TableOrEmpty(entry.Get(2)), TableOrEmpty(entry.Get(3)));
  }
}

void ForEachBatchId(const lua::LuaTable& ids, const char* who,
                    const std::function<void(int64_t id)>& remove) {
  if (!ids.IsValid()) return;
  const int64_t count = ids.Length();
  for (int64_t i = 1; i <= count; ++i) {
    int64_t id = 0;
    if (!ReadBatchId(ids.Get(i), id)) {
      engine::Debug::LogError(Format("World.{0}: entry {1} is not an id; skipped.", who, i));
      continue;
    }
    remove(id);
  }
}

bool ReadInfoTable(const lua::LuaTable& param, const char* who, int64_t id, bool needsPosition,
                   lua::LuaTable& info) {
  // An invalid handle is never indexed; it ends in the same error as a table without \"info\".
  const lua::Value value = param.IsValid() ? param.Get("info") : lua::Value();
  if (value.GetKind() != lua::Value::Kind::Table) {
    engine::Debug::LogError(
        Format("World.{0} {1}: the parameters have no \"info\" table", who, id));
    return false;
  }
  // Set before the position check: after a false result for a missing \"x\" or \"y\", `info`
  // already holds the table, while without a table it keeps its old value.
  info = value.AsTable();
  if (needsPosition && (!info.Get("x").IsNumber() || !info.Get("y").IsNumber())) {
    engine::Debug::LogError(Format("World.{0} {1}: \"info\" has no \"x\" and \"y\"", who, id));
    return false;
  }
  return true;
}

}  // namespace orvessa::world_registry_detail
