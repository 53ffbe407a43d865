// Script bindings of the distance-field text renderer: font assets and labels. Characters
// cross as UTF-16 unit numbers; texts of characters cross as UTF-8 strings.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/helper/TextUnits.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "platform/text/DistanceFieldText.h"
#include "platform/text/DistanceFieldWorldText.h"
#include "platform/text/FontAsset.h"

namespace orvessa {

namespace {

using engine::text::AtlasPopulationMode;
using engine::text::DistanceFieldText;
using engine::text::DistanceFieldWorldText;
using engine::text::FontAsset;

// A UTF-16 unit from a script number; false, with a log line, for anything else.
bool ReadUnit(int64_t value, const char* operation, char16_t& out) {
  if (value < 0 || value > 0xFFFF) {
    engine::Debug::LogWarning(std::string("FontAsset.") + operation + ": " + std::to_string(value) +
                              " is not a UTF-16 unit (0 to 65535)");
    return false;
  }
  out = static_cast<char16_t>(value);
  return true;
}

template <class Add>
void AddRange(int64_t first, int64_t last, const char* operation, Add add) {
  char16_t from = 0;
  char16_t to = 0;
  if (ReadUnit(first, operation, from) && ReadUnit(last, operation, to)) add(from, to);
}

std::vector<lua::Value> FallbacksOf(const FontAsset& font) {
  std::vector<lua::Value> values;
  if (const auto* fallbacks = font.GetFallbackFontAssetTable()) {
    // An empty entry reads as false, so the list keeps its length and order.
    for (const auto& entry : *fallbacks) {
      values.emplace_back(entry ? lua::Value(entry.Get()) : lua::Value(false));
    }
  }
  return values;
}

}  // namespace

void RegisterFontAsset(lua::LuaState& state) {
  lua::ClassBinder<FontAsset>(state, "FontAsset")
      .Property("AtlasPopulationMode", &FontAsset::GetAtlasPopulationMode,
                &FontAsset::SetAtlasPopulationMode)
      .Property("AtlasCapacity", &FontAsset::GetAtlasCapacity, &FontAsset::SetAtlasCapacity)
      .Property("CharacterTable",
                [](const FontAsset& font) {
                  std::vector<lua::Value> units;
                  for (const char16_t unit : font.GetCharacterTable()) {
                    units.emplace_back(static_cast<int64_t>(unit));
                  }
                  return units;
                })
      .Method("HasCharacter",
              [](const FontAsset& font, int64_t unit) {
                char16_t read = 0;
                return ReadUnit(unit, "HasCharacter", read) && font.HasCharacter(read);
              })
      .Method("SourceHasCharacter",
              [](const FontAsset& font, int64_t unit) {
                char16_t read = 0;
                return ReadUnit(unit, "SourceHasCharacter", read) && font.SourceHasCharacter(read);
              })
      .Method("AddBakedCharacters",
              [](FontAsset& font, int64_t first, int64_t last) {
                AddRange(first, last, "AddBakedCharacters",
                         [&](char16_t a, char16_t b) { font.AddBakedCharacters(a, b); });
              })
      .Method("AddSourceCharacters",
              [](FontAsset& font, int64_t first, int64_t last) {
                AddRange(first, last, "AddSourceCharacters",
                         [&](char16_t a, char16_t b) { font.AddSourceCharacters(a, b); });
              })
      // ok, missing = font:TryAddCharacters(text)
      .Method("TryAddCharacters",
              [](FontAsset& font, const std::string& text) {
                std::u16string missing;
                const bool added = font.TryAddCharacters(TextUnits::ToUtf16(text), missing);
                return std::make_tuple(added, TextUnits::FromUtf16(missing));
              })
      .Method("ClearFontAssetData", &FontAsset::ClearFontAssetData)
      // A list (false for an empty entry), or nil when the font has no fallback list.
      .Property("FallbackFontAssetTable",
                [](const FontAsset& font) -> std::optional<std::vector<lua::Value>> {
                  if (!font.GetFallbackFontAssetTable()) return std::nullopt;
                  return FallbacksOf(font);
                })
      .Method("SetFallbackFontAssetTable",
              [](FontAsset& font, const lua::LuaTable& fonts) {
                font.SetFallbackFontAssetTable(
                    RefsOf<FontAsset>(fonts, "FontAsset.SetFallbackFontAssetTable"));
              })
      .Method("ClearFallbackFontAssetTable", &FontAsset::ClearFallbackFontAssetTable);
  lua::BindEnum<AtlasPopulationMode>(
      state, "AtlasPopulationMode",
      {{"Static", AtlasPopulationMode::Static}, {"Dynamic", AtlasPopulationMode::Dynamic}});
}

void RegisterDistanceFieldText(lua::LuaState& state) {
  lua::ClassBinder<DistanceFieldText>(state, "DistanceFieldText")
      .Property("Font", &DistanceFieldText::GetFont, &DistanceFieldText::SetFont)
      .Property(
          "Text", [](const DistanceFieldText& t) { return t.GetText(); },
          [](DistanceFieldText& t, const std::string& text) { t.SetText(text); })
      .Property(
          "Color", [](const DistanceFieldText& t) { return t.GetColor(); },
          [](DistanceFieldText& t, const engine::Color& color) { t.SetColor(color); });
}

void RegisterDistanceFieldWorldText(lua::LuaState& state) {
  lua::ClassBinder<DistanceFieldWorldText>(state, "DistanceFieldWorldText")
      .Property("Font", &DistanceFieldWorldText::GetFont, &DistanceFieldWorldText::SetFont)
      .Property(
          "Text", [](const DistanceFieldWorldText& t) { return t.GetText(); },
          [](DistanceFieldWorldText& t, const std::string& text) { t.SetText(text); })
      .Property("FontSize", &DistanceFieldWorldText::GetFontSize,
                &DistanceFieldWorldText::SetFontSize);
}

}  // namespace orvessa
