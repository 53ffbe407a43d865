#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace engine::text {

// Whether a font's atlas holds only the glyphs baked into it (Static) or also takes glyphs
// rasterised from the font's source on demand (Dynamic).
enum class AtlasPopulationMode : int32_t { Static = 0, Dynamic = 1 };

// A font asset of the distance-field text renderer, as data: the characters (UTF-16 units) its
// atlas holds, which its source can add, how many glyphs the atlas has room for, and an
// ordered list of fallback fonts that texts use for characters it lacks. There are no pixels:
// adding a glyph records the character.
//
// Asset file ".sdffont.json": {"populationMode": "Static" | "Dynamic", "characters": ranges,
// "source": ranges, "atlasCapacity": glyphs (0: no limit), "fallbacks": [paths, or null for an
// empty entry]}; a range is [first, last] as numbers or hexadecimal strings. Without
// "fallbacks" the font has no fallback list at all.
class FontAsset : public Object {
 public:
  FontAsset(std::string name, AtlasPopulationMode mode);

  const char* TypeName() const override { return "FontAsset"; }

  AtlasPopulationMode GetAtlasPopulationMode() const { return mode_; }
  // A value outside the enumeration is refused with a log line.
  void SetAtlasPopulationMode(AtlasPopulationMode mode);

  // The characters the atlas holds now.
  const std::unordered_set<char16_t>& GetCharacterTable() const { return characters_; }
  bool HasCharacter(char16_t unit) const { return characters_.count(unit) != 0; }
  // Bakes the characters first..last into the atlas (they survive ClearFontAssetData).
  void AddBakedCharacters(char16_t first, char16_t last);
  // The characters first..last become available to dynamic adding.
  void AddSourceCharacters(char16_t first, char16_t last);
  bool SourceHasCharacter(char16_t unit) const;

  // Glyphs the atlas has room for; 0 means no limit. A negative count is refused with a log
  // line.
  int GetAtlasCapacity() const { return capacity_; }
  void SetAtlasCapacity(int glyphs);

  // Adds the characters to a dynamic font's atlas. Characters that are neither in the atlas
  // nor in the source are appended to `missing`. False, with the characters that did not fit
  // appended to `missing` too, when the atlas has no room left; false for a static font, which
  // adds nothing.
  bool TryAddCharacters(std::u16string_view characters, std::u16string& missing);
  // Drops the glyphs added on demand; the baked ones stay.
  void ClearFontAssetData();

  // The fallback list; none when the font has none. Entries may be empty.
  std::vector<Ref<FontAsset>>* GetFallbackFontAssetTable();
  const std::vector<Ref<FontAsset>>* GetFallbackFontAssetTable() const;
  void SetFallbackFontAssetTable(std::vector<Ref<FontAsset>> fonts) {
    fallbacks_ = std::move(fonts);
  }
  void ClearFallbackFontAssetTable() { fallbacks_.reset(); }

 private:
  struct Range {
    char16_t first;
    char16_t last;
  };

  AtlasPopulationMode mode_;
  std::unordered_set<char16_t> characters_;
  std::unordered_set<char16_t> baked_;
  std::vector<Range> source_;
  int capacity_ = 0;
  std::optional<std::vector<Ref<FontAsset>>> fallbacks_;
};

}  // namespace engine::text
