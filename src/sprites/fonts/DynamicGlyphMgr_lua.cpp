/*
 * Exposes the glyph manager and its AddResult enum to Lua. Members whose types cross as they are
 * get bound directly; the others go through lambdas that turn font chains into script values,
 * script tables into font references, and the manager's UTF-16 character sets into UTF-8 strings.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/helper/TextUnits.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "sprites/SpritesSubsystem.h"
#include "sprites/fonts/DynamicGlyphMgr.h"
#include "sprites/fonts/DynamicGlyphMgr_lua.h"

namespace orvessa {

// The glyph manager (DynamicTextHelper.dynamic): chains cross as lists of font assets,
// characters as UTF-8 strings.
void RegisterDynamicGlyphMgr(lua::LuaState& state) {
  using Mgr = DynamicGlyphMgr;
  using engine::text::FontAsset;
  lua::SharedClassBinder<Mgr>(state, "DynamicGlyphMgr")
      .Method("GetDynamicFontChain",
              [](Mgr& manager, FontAsset* font) {
                std::vector<lua::Value> fonts;
                // The chain holds references, so scripts get the font each one resolves to, in
                // chain order.
                for (const auto& entry : manager.GetDynamicFontChain(font)) {
                  fonts.emplace_back(entry.Get());
                }
                return fonts;
              })
      .Method("RefreshFontMap", &Mgr::RefreshFontMap)
      .Method("AddCharacters",
              [](Mgr& manager, const std::string& text, const lua::LuaTable& fonts) {
                // The text goes on as the UTF-8 it arrived in; only CharUpdate and CharMissing
                // need a conversion, on the way out.
                return manager.AddCharacters(
                    text, RefsOf<FontAsset>(fonts, "DynamicGlyphMgr.AddCharacters"));
              })
      .Property(
          "pulseTick", [](const Mgr& manager) { return manager.pulseTick; },
          [](Mgr& manager, uint32_t tick) { manager.pulseTick = tick; })
      .Property("CharUpdate",
                [](const Mgr& manager) { return TextUnits::FromUtf16(manager.CharUpdate()); })
      .Property("CharMissing",
                [](const Mgr& manager) { return TextUnits::FromUtf16(manager.CharMissing()); });
  // Scripts see these keys exactly as spelled, "NeedRefrsh" included, so changing one breaks the
  // scripts that use it.
  lua::BindEnum<Mgr::AddResult>(state, "DynamicGlyphMgr.AddResult",
                                {{"Failed", Mgr::AddResult::Failed},
                                 {"OK", Mgr::AddResult::OK},
                                 {"WaitFont", Mgr::AddResult::WaitFont},
                                 {"NeedRefrsh", Mgr::AddResult::NeedRefrsh}});
}

}  // namespace orvessa
