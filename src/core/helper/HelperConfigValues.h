#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"

namespace orvessa::config_values {

// The value under `key` read as the kind its configuration handler wants. A value of another
// kind (or a number outside the 32-bit range, a float that is not finite) is one warning that
// names the key and the kinds, never the value itself, and gives none: the handler then
// changes nothing. Kinds are strict, as in the script bindings: no text-to-number coercion,
// no number as a flag.
std::optional<bool> Bool(const lua::LuaTable& table, const std::string& key);
// A Lua integer, or a float holding a whole number.
std::optional<int32_t> Int(const lua::LuaTable& table, const std::string& key);
std::optional<float> Float(const lua::LuaTable& table, const std::string& key);
std::optional<std::string> Text(const lua::LuaTable& table, const std::string& key);
// A table whose items 1 to #t are all texts (an empty table is an empty list).
std::optional<std::vector<std::string>> List(const lua::LuaTable& table, const std::string& key);
std::optional<lua::LuaTable> Table(const lua::LuaTable& table, const std::string& key);
std::optional<lua::LuaFunction> Function(const lua::LuaTable& table, const std::string& key);

// The warning of a value of the wrong kind, for readings made elsewhere.
void ReportWrongKind(const std::string& key, const lua::Value& value, const char* wanted);

// A value read as a 32-bit integer (none for any other kind or a number out of range); logs
// nothing.
std::optional<int32_t> IntOf(const lua::Value& value);

}  // namespace orvessa::config_values
