/*
 * Exposes the tag table to scripts and turns tag arrays into Lua values. Lookups pass their result
 * through TagsToLua, so a script can tell an unlisted name, which gives nil, from an empty array,
 * which gives a table. The separators cross as strings of one character.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Lua.h"
#include "sprites/AtlasPrefabRefDict.h"
#include "sprites/SpritesSubsystem.h"

template <>
struct lua::SharedClass<orvessa::AtlasPrefabRefDict> : std::true_type {};

namespace orvessa {

namespace sprites_detail {

// Tests the pointer, not the size: only a missing array turns into nil.
lua::Value TagsToLua(lua::LuaState& state, const AtlasPrefabRefDict::Tags& tags) {
  if (!tags) return lua::Value();
  return lua::Value(StringsTable(state, *tags));
}

AtlasPrefabRefDict::Tags TagsFromLua(const lua::LuaTable& table) {
  // A table for which IsEmpty holds gives null, not an empty array, so callers must check before
  // dereferencing.
  if (table.IsEmpty()) return nullptr;
  return std::make_shared<const std::vector<std::string>>(StringsOf(table));
}

}  // namespace sprites_detail

void RegisterAtlasPrefabRefDict(lua::LuaState& state) {
  using sprites_detail::TagsToLua;
  using Dict = AtlasPrefabRefDict;
  // The lambdas that return tags capture `state` by reference, so it must live as long as the
  // bound functions.
  lua::SharedClassBinder<Dict>(state, "AtlasPrefabRefDict")
      .StaticField("DataSplitReturn", [] { return std::string(1, Dict::DataSplitReturn); })
      .StaticField("DataSplitColon", [] { return std::string(1, Dict::DataSplitColon); })
      .StaticField("DataSplitVertical", [] { return std::string(1, Dict::DataSplitVertical); })
      // The table object; nil until Init.
      .StaticField("instatnce", [] { return Dict::instatnce(); })
      .Static("Init", &Dict::Init)
      .Static("GetAtlasPrefabRefDictPath", &Dict::GetAtlasPrefabRefDictPath)
      // A table of tags, or nil.
      .Static(
          "FindAtlasRef",
          [&state](const std::string& name) { return TagsToLua(state, Dict::FindAtlasRef(name)); })
      // The one empty tag array, as a new empty table at each read.
      .StaticField("Empty", [&state] { return TagsToLua(state, Dict::Empty()); })
      .Method("LoadDict", &Dict::LoadDict)
      .Method("GetAtlasRef",
              [&state](const Dict& dict, const std::string& name) {
                return TagsToLua(state, dict.GetAtlasRef(name));
              })
      .Method("HasKey", &Dict::HasKey)
      .Method("Clear", &Dict::Clear);
}

}  // namespace orvessa
