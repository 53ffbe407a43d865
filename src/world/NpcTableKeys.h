#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaTable.h"

// The keys of an NPC's script table and of the caravan's line table, and their readers.
namespace orvessa::npc_keys {

inline constexpr const char* Id = "id";
inline constexpr const char* Model = "lModel";
inline constexpr const char* Yaw = "lYaw";
inline constexpr const char* Active = "lActive";
inline constexpr const char* AnimId = "lAnimId";
inline constexpr const char* NpcType = "lNpcType";
inline constexpr const char* Forward = "lForward";
inline constexpr const char* City = "lCity";
inline constexpr const char* Pos = "lPos";

// "lModel", or `fallback` when the key is absent. A path that could leave the assets is
// refused with an error line and reads as no model ("").
std::string ReadModel(const lua::LuaTable& param, const std::string& fallback);

// The points of the array under `key`: tables {"X", "Y", "Z"} in thousandths of a world unit
// (a missing coordinate reads 0). An entry that is not a table is skipped with a warning;
// nothing for a key that does not hold a table.
std::vector<engine::Vector3> ReadPoints(const lua::LuaTable& table, const char* key);

}  // namespace orvessa::npc_keys
