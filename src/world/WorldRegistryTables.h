#pragma once

#include <cstdint>
#include <functional>

#include "platform/lua/LuaTable.h"

// The shapes of the registry's tables from the scripts: batches of {id, param, script}, arrays
// of ids, and the "info" table of a city's or element's parameters.
namespace orvessa::world_registry_detail {

// Calls `add` with each item {id, param, script} of the array `batch`, in order. An item that
// is not a table or whose first entry is not a whole number is skipped with an error line
// naming `who`; a missing parameter or script table passes as an empty handle.
void ForEachBatchItem(const lua::LuaTable& batch, const char* who,
                      const std::function<void(int64_t id, const lua::LuaTable& param,
                                               const lua::LuaTable& script)>& add);

// Calls `remove` with each id of the array `ids`, in order; an entry that is not a whole
// number is skipped with an error line naming `who`.
void ForEachBatchId(const lua::LuaTable& ids, const char* who,
                    const std::function<void(int64_t id)>& remove);

// The "info" table of `param` in `info`; false, after an error line naming `who` and the id,
// when there is none. With `needsPosition`, "x" and "y" must be numbers too.
bool ReadInfoTable(const lua::LuaTable& param, const char* who, int64_t id, bool needsPosition,
                   lua::LuaTable& info);

}  // namespace orvessa::world_registry_detail
