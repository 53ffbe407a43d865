#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

// The reads of the creature and march tables the scripts hand over, one home for the rules the
// data records share. Keys are matched exactly ("postions" included).
//
// An optional key that is absent or nil gives its fallback; a value of another kind, or a number
// that does not fit the field (a fraction for a whole number, a whole number beyond 32 bits),
// gives the fallback too, after one error line naming the key, so the record never keeps a
// silently wrapped value.
//
// A required key fails the read: std::invalid_argument with "can not assign nil to <type>" when
// it is absent, "can not assign <Lua type or value> to <type>" when it holds something else.
namespace orvessa::creature_tables {

int32_t Int32Or(const lua::LuaTable& table, const std::string& key, int32_t fallback);
int64_t Int64Or(const lua::LuaTable& table, const std::string& key, int64_t fallback);
float FloatOr(const lua::LuaTable& table, const std::string& key, float fallback);
// None when absent (not the empty text).
std::optional<std::string> TextOrNone(const lua::LuaTable& table, const std::string& key);
// An empty handle when absent.
lua::LuaTable TableOrNone(const lua::LuaTable& table, const std::string& key);

int32_t RequiredInt32(const lua::LuaTable& table, const std::string& key);
int64_t RequiredInt64(const lua::LuaTable& table, const std::string& key);
float RequiredFloat(const lua::LuaTable& table, const std::string& key);
bool RequiredBool(const lua::LuaTable& table, const std::string& key);
lua::LuaTable RequiredTable(const lua::LuaTable& table, const std::string& key);
// A value that must be a table (an entry of a list).
lua::LuaTable RequiredTable(const lua::Value& value);

// A whole number that fits 32 bits, else none (a fraction, a value beyond 32 bits, another kind).
std::optional<int32_t> WholeInt32(const lua::Value& value);

// A server path from a list of point tables, each giving "x" and "y" as 32-bit whole numbers (0
// when absent). A fresh list every time, empty for an empty handle. An entry that is no table is
// skipped after one error line naming `listName`.
// In the table's traversal order, taking every entry under a whole-number key (first to last for
// a sequence).
std::shared_ptr<std::vector<engine::Vector2>> PathInTraversalOrder(const lua::LuaTable& points,
                                                                   const std::string& listName);
// In list order: the indices 1 to the list's length, an index without an entry skipped.
std::shared_ptr<std::vector<engine::Vector2>> PathInListOrder(const lua::LuaTable& points,
                                                              const std::string& listName);

// World points from a list of {x, y} map coordinates: one per index 1 to the list's length, the
// coordinates (0 when absent) truncated toward zero and placed at height 0 in block 0. An entry
// that is no table gives the point of coordinate (0, 0); a coordinate that is no number logs
// "~Error: get lua table value error! ex={0}" and the point keeps what was read before it.
std::vector<engine::Vector3> WorldPointsOf(const lua::LuaTable& points);

}  // namespace orvessa::creature_tables
