/*
 * Exposes the sheet definition to Lua, converting sprite arrays, orientation arrays and frame
 * ranges between C++ containers and Lua tables. The setters only store their field; none of them
 * rebuilds the sprite tables or checks one field against another, which is left to the
 * definition's own build step. Several getters keep a reference to the Lua state, so the state
 * must outlive the binding.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "formations/FormationsSubsystem.h"
#include "formations/SpriteArrayScript.h"
#include "formations/TexSheetAnimItem_lua.h"
#include "formations/TexSheetUnitDefine.h"
#include "platform/engine/render/Sprite.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

namespace orvessa {

namespace {

lua::LuaTable IntArray(lua::LuaState& state, const std::array<int32_t, 5>& values) {
  lua::LuaTable table = lua::LuaTable::New(state);
  int64_t index = 0;
  // Lua arrays start at 1, so the index is raised before use: the entry for block j is found at j
  // + 1, for example 45 degrees (block 1) at index 2.
  for (const int32_t value : values) table.Set(++index, lua::Value(value));
  return table;
}

// One range: {x = , y = } or {x, y}, whole numbers.
engine::Vector2Int RangeFromValue(const lua::Value& value, int64_t index) {
  // The lambda always throws. Its return type only lets the branches below write `return fail()`.
  const auto fail = [index]() -> engine::Vector2Int {
    throw std::invalid_argument("TexSheetUnitDefine.animationDefine: entry " +
                                std::to_string(index) + " is not a range {x, y}");
  };
  if (value.GetKind() != lua::Value::Kind::Table) return fail();
  const lua::LuaTable range = value.AsTable();
  lua::Value x = range.Get("x");
  lua::Value y = range.Get("y");
  // The positional form counts only when both names are missing. A table such as {x = 2, 5} is
  // refused instead of taking y from its first position.
  if (x.IsNil() && y.IsNil()) {
    x = range.Get(int64_t{1});
    y = range.Get(int64_t{2});
  }
  if (x.GetKind() != lua::Value::Kind::Integer || y.GetKind() != lua::Value::Kind::Integer) {
    return fail();
  }
  // Order and block limits are not checked here: {5, 2} is accepted as a range and refused later
  // by BuildTables.
  return {static_cast<int32_t>(x.AsInteger()), static_cast<int32_t>(y.AsInteger())};
}

}  // namespace

void RegisterTexSheetUnitDefine(lua::LuaState& state) {
  using Define = TexSheetUnitDefine;
  lua::ClassBinder<Define>(state, "TexSheetUnitDefine")
      .Static("New", lua::ComponentConstructor<Define>())
      .StaticField("arrayOrientation",
                   [&state] { return IntArray(state, Define::arrayOrientation); })
      .StaticField("arrayMapping", [&state] { return IntArray(state, Define::arrayMapping); })
      .Property(
          "numOrientation", [](const Define& d) { return d.numOrientation; },
          [](Define& d, int32_t count) { d.numOrientation = count; })
      .Property(
          "spritesNomal",
          [&state](const Define& d) { return SpriteArrayToTable(state, d.spritesNomal); },
          [](Define& d, const lua::LuaTable& sprites) {
            d.spritesNomal = SpriteArrayFromTable(sprites, "TexSheetUnitDefine.spritesNomal");
          })
      .Property(
          "spritesShdow",
          [&state](const Define& d) { return SpriteArrayToTable(state, d.spritesShdow); },
          [](Define& d, const lua::LuaTable& sprites) {
            // The length is not compared with the body array at this point, so a script can assign
            // the two arrays in either order.
            d.spritesShdow = SpriteArrayFromTable(sprites, "TexSheetUnitDefine.spritesShdow");
          })
      // An array of ranges {x = first, y = last}; nil while the template sets none.
      .Property(
          "animationDefine",
          [&state](const Define& d) -> std::optional<lua::LuaTable> {
            if (!d.animationDefine) return std::nullopt;
            // The table is built anew for each read, so changing it does not change the definition
            // until it is assigned back. Entries go out in the named form even when they were set
            // by position: {3, 5} reads back as {x = 3, y = 5}.
            lua::LuaTable table = lua::LuaTable::New(state);
            int64_t index = 0;
            for (const engine::Vector2Int& range : *d.animationDefine) {
              lua::LuaTable entry = lua::LuaTable::New(state);
              entry.Set("x", lua::Value(range.x));
              entry.Set("y", lua::Value(range.y));
              table.Set(++index, lua::Value(entry));
            }
            return table;
          },
          [](Define& d, const lua::LuaTable& ranges) {
            // An empty table means "not set", and BuildTables then refuses to build. The C++ side
            // can hold an empty list, but it turns into an absent one when a script reads it and
            // assigns it back.
            if (ranges.IsEmpty()) {
              d.animationDefine.reset();
              return;
            }
            // Entries are collected in a local list first, so a bad entry throws while the field
            // still holds its old ranges.
            std::vector<engine::Vector2Int> read;
            const int64_t length = ranges.Length();
            for (int64_t i = 1; i <= length; ++i) read.push_back(RangeFromValue(ranges.Get(i), i));
            d.animationDefine = std::move(read);
          })
      .Property(
          "sheetAnimNoraml", [](const Define& d) { return d.sheetAnimNoraml; },
          [](Define& d, const std::shared_ptr<TexSheetAnimItem>& item) {
            // The item is shared with the script, not copied, and a later build fills the table
            // inside this same item.
            d.sheetAnimNoraml = item;
          })
      .Property(
          "sheetAnimShadow", [](const Define& d) { return d.sheetAnimShadow; },
          [](Define& d, const std::shared_ptr<TexSheetAnimItem>& item) {
            d.sheetAnimShadow = item;
          })
      .Property(
          "simpleShadow", [](const Define& d) { return d.simpleShadow; },
          [](Define& d, bool on) { d.simpleShadow = on; })
      .Property(
          "simpleShadowSprite", [](const Define& d) { return d.simpleShadowSprite.Get(); },
          [](Define& d, engine::Sprite* sprite) { d.simpleShadowSprite = sprite; })
      .Method("GetSimpleShadowSprite", [](const Define& d) { return d.GetSimpleShadowSprite(); });
}

}  // namespace orvessa
