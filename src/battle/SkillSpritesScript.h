#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"
#include "resources/loaders/LoaderResult.h"

namespace orvessa {

// A skill's sprite frames as scripts see them: an array of sprites, nil for no list.
std::optional<std::vector<lua::Value>> SkillSpritesToArray(
    const LoaderResult::SharedSprites& sprites);
// A new list of its own from a script array; nil (an empty handle) gives no list. A non-sprite
// entry throws std::invalid_argument naming `what`.
LoaderResult::SharedSprites SkillSpritesFromTable(const lua::LuaTable& table,
                                                  const std::string& what);

}  // namespace orvessa
