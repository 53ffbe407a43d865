/*
 * Binds the extension font component to Lua. Scripts hand in range lines and text, which are
 * converted to string lists and UTF-16 before the component sees them. The table and list
 * properties are built anew at each read, so a script that edits the result does not change the
 * component; RootFont is the one property scripts can assign.
 */
#include <string>
#include <vector>

#include "core/helper/TextUnits.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "sprites/SpritesSubsystem.h"
#include "sprites/fonts/FontExtenUtil.h"

namespace orvessa {

namespace {

// The set iterates in sorted order, so scripts get the names sorted and without duplicates.
std::vector<lua::Value> NamesOf(const std::set<std::string>& names) {
  return {names.begin(), names.end()};
}

}  // namespace

// FontExtenUtil.Instance (nil while no scene holds one); ranges cross as {start, end} pairs, code
// points as a UTF-8 string.
void RegisterFontExtenUtil(lua::LuaState& state) {
  lua::ClassBinder<FontExtenUtil>(state, "FontExtenUtil")
      .Static("New", lua::ComponentConstructor<FontExtenUtil>())
      .StaticField("Instance", [] { return FontExtenUtil::Instance(); })
      .Method("ChangeExtenDefine",
              [](FontExtenUtil& self, const lua::LuaTable& lines) {
                self.ChangeExtenDefine(StringsOf(lines));
              })
      .Method("TryLoadExtenFont",
              [](FontExtenUtil& self, const std::string& codepoints) {
                // The ranges are compared with UTF-16 units: the character 0E01 arrives as the
                // three bytes E0 B8 81 and must become one unit to match.
                return self.TryLoadExtenFont(TextUnits::ToUtf16(codepoints));
              })
      .Method("AddFontToFallbackList", &FontExtenUtil::AddFontToFallbackList)
      .Method("RefreshFontMap", &FontExtenUtil::RefreshFontMap)
      .Property("RootFont", &FontExtenUtil::RootFont, &FontExtenUtil::SetRootFont)
      .Property("FontCodePoints",
                [&state](const FontExtenUtil& self) {
                  lua::LuaTable ranges = state.NewTable();
                  int64_t index = 1;
                  for (const auto& [start, end] : self.FontCodePoints()) {
                    lua::LuaTable range = state.NewTable();
                    // Bounds cross as plain numbers: the line "0e01,0e5b,main_sdf_d2" gives {3585,
                    // 3675}.
                    range.Set(1, lua::Value(start));
                    range.Set(2, lua::Value(end));
                    ranges.Set(index++, lua::Value(range));
                  }
                  return ranges;
                })
      // The ranges with their fonts, as {start, end, font} triples in range order.
      .Property("CodePoints2Font",
                [&state](const FontExtenUtil& self) {
                  lua::LuaTable entries = state.NewTable();
                  int64_t index = 1;
                  // Map order is by start, then end. A font that serves several ranges appears
                  // once for each.
                  for (const auto& [range, name] : self.CodePoints2Font()) {
                    lua::LuaTable entry = state.NewTable();
                    entry.Set(1, lua::Value(range.first));
                    entry.Set(2, lua::Value(range.second));
                    entry.Set(3, lua::Value(name));
                    entries.Set(index++, lua::Value(entry));
                  }
                  return entries;
                })
      .Property("ExtenDefine",
                [](const FontExtenUtil& self) {
                  // These are the lines as given, including those that were left out of the table.
                  // Before the first ChangeExtenDefine they are the initial lines, while the range
                  // table is still empty.
                  return std::vector<lua::Value>(self.ExtenDefine().begin(),
                                                 self.ExtenDefine().end());
                })
      .Property("FontLoading",
                [](const FontExtenUtil& self) { return NamesOf(self.FontLoading()); })
      .Property("FontLoaded", [](const FontExtenUtil& self) { return NamesOf(self.FontLoaded()); });
}

}  // namespace orvessa
