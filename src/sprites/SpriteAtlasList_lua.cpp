/*
 * Gives Lua the index parser by copying the parsed list, entry by entry, into nested tables.
 * Scripts get plain data: changing a table does not change the index that the sprite manager
 * holds.
 */
#include <string>
#include <tuple>

#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Lua.h"
#include "sprites/SpriteAtlasList.h"
#include "sprites/SpritesSubsystem.h"

namespace orvessa {

// SpriteAtlasList.Parse(text) reads an index text: the table {Atlases = {{AtlasID, AtlasTag,
// SpriteNames, SpriteSizes, SheetName}, ...}}, or nil and the reason.
void RegisterSpriteAtlasList(lua::LuaState& state) {
  lua::ClassBinder<>(state, "SpriteAtlasList").Static("Parse", [&state](const std::string& text) {
    SpriteAtlasList list;
    std::string error;
    if (!SpriteAtlasList::Parse(text, list, error)) {
      // A failure is the pair nil and message; success below is the table and nil, so a script
      // tests the first value.
      return std::make_tuple(lua::Value(), lua::Value(error));
    }
    lua::LuaTable atlases = state.NewTable();
    int64_t position = 1;
    for (const SpriteAtlasList::AtlasInfo& info : list.Atlases) {
      lua::LuaTable entry = state.NewTable();
      // Parse leaves AtlasID at 0, so it is taken from the position: the third entry has the Lua
      // key 3 and the AtlasID 2.
      entry.Set("AtlasID", lua::Value(position - 1));
      entry.Set("AtlasTag", lua::Value(info.AtlasTag));
      entry.Set("SpriteNames", lua::Value(StringsTable(state, info.SpriteNames)));
      lua::LuaTable sizes = state.NewTable();
      int64_t index = 1;
      for (int32_t size : info.SpriteSizes) sizes.Set(index++, lua::Value(size));
      entry.Set("SpriteSizes", lua::Value(sizes));
      entry.Set("SheetName", lua::Value(info.SheetName));
      atlases.Set(position++, lua::Value(entry));
    }
    lua::LuaTable result = state.NewTable();
    result.Set("Atlases", lua::Value(atlases));
    return std::make_tuple(lua::Value(result), lua::Value());
  });
}

}  // namespace orvessa
