/*
 * Converts sprite lists between C++ vectors and Lua arrays, keeping each sprite's position in both
 * directions, shifted by one for Lua's counting from 1.
 */
#include "formations/SpriteArrayScript.h"

#include <cstdint>
#include <stdexcept>

#include "platform/lua/Value.h"

namespace orvessa {

lua::LuaTable SpriteArrayToTable(lua::LuaState& state,
                                 const std::vector<engine::Ref<engine::Sprite>>& sprites) {
  lua::LuaTable table = lua::LuaTable::New(state);
  int64_t index = 0;
  for (const engine::Ref<engine::Sprite>& sprite : sprites) {
    // A missing sprite still uses up its index, so the sprites after it keep their places.
    table.Set(++index, lua::Value(sprite));
  }
  return table;
}

std::vector<engine::Ref<engine::Sprite>> SpriteArrayFromTable(const lua::LuaTable& table,
                                                              const std::string& what) {
  std::vector<engine::Ref<engine::Sprite>> sprites;
  const int64_t length = table.IsEmpty() ? 0 : table.Length();
  sprites.reserve(static_cast<size_t>(length));
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = table.Get(i);
    if (entry.IsNil()) {
      // An empty reference holds the place: {a, nil, b} read with length 3 gives three entries.
      sprites.emplace_back();
      continue;
    }
    // The cast gives null for a null object as well as for an object of another class, so both end
    // in the throw.
    auto* sprite = dynamic_cast<engine::Sprite*>(entry.AsObject().Get());
    if (!sprite) {
      throw std::invalid_argument(what + ": entry " + std::to_string(i) + " is not a sprite");
    }
    sprites.emplace_back(sprite);
  }
  return sprites;
}

}  // namespace orvessa
