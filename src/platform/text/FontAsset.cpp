/*
 * Tracks which characters a font's atlas holds. Baked characters go into both characters_ and
 * baked_, so the baked set is always part of the held one. TryAddCharacters adds to characters_
 * alone, drawing on the source ranges within the capacity, and ClearFontAssetData goes back to the
 * baked set.
 */
#include "platform/text/FontAsset.h"

#include <algorithm>

#include "platform/engine/app/Debug.h"

namespace engine::text {

FontAsset::FontAsset(std::string name, AtlasPopulationMode mode)
    : Object(std::move(name)), mode_(mode) {}

void FontAsset::SetAtlasPopulationMode(AtlasPopulationMode mode) {
  if (mode != AtlasPopulationMode::Static && mode != AtlasPopulationMode::Dynamic) {
    Debug::LogWarning("FontAsset '" + GetName() + "': population mode " +
                      std::to_string(static_cast<int>(mode)) + " refused");
    return;
  }
  mode_ = mode;
}

void FontAsset::AddBakedCharacters(char16_t first, char16_t last) {
  // The counter is wider than char16_t because with last at 0xFFFF a 16-bit one would wrap to 0
  // and never end. A reversed range adds nothing.
  for (char32_t unit = first; unit <= last; ++unit) {
    characters_.insert(static_cast<char16_t>(unit));
    baked_.insert(static_cast<char16_t>(unit));
  }
}

void FontAsset::AddSourceCharacters(char16_t first, char16_t last) {
  if (last < first) std::swap(first, last);
  source_.push_back({first, last});
}

bool FontAsset::SourceHasCharacter(char16_t unit) const {
  return std::any_of(source_.begin(), source_.end(), [unit](const Range& range) {
    return range.first <= unit && unit <= range.last;
  });
}

void FontAsset::SetAtlasCapacity(int glyphs) {
  if (glyphs < 0) {
    Debug::LogWarning("FontAsset '" + GetName() + "': atlas capacity " + std::to_string(glyphs) +
                      " refused, it stays " + std::to_string(capacity_));
    return;
  }
  capacity_ = glyphs;
}

bool FontAsset::TryAddCharacters(std::u16string_view characters, std::u16string& missing) {
  if (mode_ != AtlasPopulationMode::Dynamic) {
    for (const char16_t unit : characters) {
      if (!HasCharacter(unit)) missing.push_back(unit);
    }
    return false;
  }
  bool fitted = true;
  for (const char16_t unit : characters) {
    if (HasCharacter(unit)) continue;
    // A character the source lacks does not clear fitted, so the result can be true with
    // characters in missing.
    if (!SourceHasCharacter(unit)) {
      missing.push_back(unit);
      continue;
    }
    // Baked glyphs take up room too: with capacity 3 and 2 held, the first of two new characters
    // goes in and the second is missing.
    if (capacity_ > 0 && characters_.size() >= static_cast<size_t>(capacity_)) {
      missing.push_back(unit);
      fitted = false;
      continue;
    }
    characters_.insert(unit);
  }
  return fitted;
}

void FontAsset::ClearFontAssetData() {
  characters_ = baked_;
}

std::vector<Ref<FontAsset>>* FontAsset::GetFallbackFontAssetTable() {
  // Points into the optional, so it is invalid once the list is cleared.
  return fallbacks_ ? &*fallbacks_ : nullptr;
}

const std::vector<Ref<FontAsset>>* FontAsset::GetFallbackFontAssetTable() const {
  return fallbacks_ ? &*fallbacks_ : nullptr;
}

}  // namespace engine::text
