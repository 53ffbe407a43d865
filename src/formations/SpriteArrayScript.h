#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// Sprite arrays of the sheet classes cross as Lua arrays (1-based) of sprites; a missing
// sprite is nil (so a script reading back an array with gaps gets holes, as Lua arrays have).
lua::LuaTable SpriteArrayToTable(lua::LuaState& state,
                                 const std::vector<engine::Ref<engine::Sprite>>& sprites);
// Entries 1 to #table; nil is a missing sprite. Anything that is not a sprite throws
// std::invalid_argument naming `what` and the entry.
std::vector<engine::Ref<engine::Sprite>> SpriteArrayFromTable(const lua::LuaTable& table,
                                                              const std::string& what);

}  // namespace orvessa
