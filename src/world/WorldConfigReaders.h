#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

// The value readers the key handlers of World::SetConfig share.

namespace orvessa::world_config {

// The numbers of a list value, from position 1 up to the first entry that is not a number.
std::vector<float> NumbersOf(const lua::Value& value);
// The key's value as a finite number; none after a warning naming the key.
std::optional<float> NumberOf(const std::string& key, const lua::LuaTable& param);
// The key's value as a whole number (truncated toward zero) within the 32-bit range; none after
// a warning naming the key.
std::optional<int32_t> IntegerOf(const std::string& key, const lua::LuaTable& param);

}  // namespace orvessa::world_config
