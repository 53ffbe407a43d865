/*
 * Finds the characters of a text that its font chain lacks and tries to get them into a font.
 * GetDynamicFontChain builds and stores the chain of a font; AddCharacters takes a chain, offers
 * the missing units to its dynamic fonts in turn and passes the rest to FontExtenUtil. The working
 * sets and strings are members reused by each call, so calls must not overlap.
 */
#include "sprites/fonts/DynamicGlyphMgr.h"

#include <algorithm>

#include "core/helper/TextFormat.h"
#include "core/helper/TextUnits.h"
#include "platform/engine/app/Debug.h"
#include "sprites/fonts/FontExtenUtil.h"

namespace orvessa {

using engine::text::AtlasPopulationMode;
using engine::text::FontAsset;

void DynamicGlyphMgr::UnitSet::Add(char16_t unit) {
  if (members.test(unit)) return;
  members.set(unit);
  units.push_back(unit);
}

void DynamicGlyphMgr::UnitSet::Clear() {
  // Resets just the bits that were set: five units touch five of the 65536 bits. This relies on
  // `units` and `members` holding the same units, which Add ensures.
  for (const char16_t unit : units) members.reset(unit);
  units.clear();
}

const DynamicGlyphMgr::FontChain& DynamicGlyphMgr::GetDynamicFontChain(FontAsset* font) {
  if (!font) return empty_;
  const int32_t id = font->GetInstanceID();
  if (const auto mapped = fntmap_.find(id); mapped != fntmap_.end()) {
    return fontchain_[mapped->second];
  }
  // Only the first font of a chain is compared, so a font that is a fallback elsewhere still gets
  // its own chain. After RefreshFontMap the stored chain is found here, and its fallback list is
  // not read again.
  auto stored = std::find_if(fontchain_.begin(), fontchain_.end(), [font](const FontChain& chain) {
    return !chain.empty() && chain.front().Get() == font;
  });
  if (stored == fontchain_.end()) {
    FontChain chain{engine::Ref<FontAsset>(font)};
    if (const auto* fallbacks = font->GetFallbackFontAssetTable()) {
      for (const engine::Ref<FontAsset>& fallback : *fallbacks) {
        if (!fallback) break;
        chain.push_back(fallback);
      }
    }
    fontchain_.push_back(std::move(chain));
    // Adding to a deque invalidates its iterators but not references to its elements, so `stored`
    // is taken anew.
    stored = std::prev(fontchain_.end());
  }
  fntmap_[id] = static_cast<size_t>(stored - fontchain_.begin());
  mappedFonts_[id] = engine::Ref<FontAsset>(font);
  return *stored;
}

void DynamicGlyphMgr::RefreshFontMap() {
  fntmap_.clear();
  // GetDynamicFontChain writes to mappedFonts_ during the loop, so the loop walks a map moved out
  // of it.
  const auto fonts = std::move(mappedFonts_);
  mappedFonts_.clear();
  for (const auto& [id, font] : fonts) {
    // A font destroyed since has nothing left to map.
    if (FontAsset* live = font.Get()) GetDynamicFontChain(live);
  }
}

bool DynamicGlyphMgr::AnyFontHas(const FontChain& fonts, char16_t unit) {
  return std::any_of(fonts.begin(), fonts.end(), [unit](const engine::Ref<FontAsset>& font) {
    const FontAsset* live = font.Get();
    return live && live->HasCharacter(unit);
  });
}

DynamicGlyphMgr::AddResult DynamicGlyphMgr::AddCharacters(std::string_view text,
                                                          const FontChain& fonts) {
  charupdate_.Clear();
  TextUnits::ToUtf16(text, textUnits_);
  for (const char16_t unit : textUnits_) {
    // Add keeps each unit once.
    if (fonts.empty() || !AnyFontHas(fonts, unit)) charupdate_.Add(unit);
  }
  if (charupdate_.units.empty()) return AddResult::OK;

  charlist_ = charupdate_.units;
  // Until a dynamic font has tried, every character no font has is missing: a chain without
  // a dynamic font asks the extension fonts for them, never answers from the previous text.
  charmissing_.Clear();
  for (const char16_t unit : charupdate_.units) charmissing_.Add(unit);
  for (const engine::Ref<FontAsset>& entry : fonts) {
    FontAsset* font = entry.Get();
    if (!font || font->GetAtlasPopulationMode() != AtlasPopulationMode::Dynamic) continue;
    charmissing_.Clear();
    missingScratch_.clear();
    const bool added = font->TryAddCharacters(charlist_, missingScratch_);
    for (const char16_t unit : missingScratch_) charmissing_.Add(unit);
    if (!added) {
      engine::Debug::LogWarning(Format("Missing AddChar! {0} missing:{1} {2} \n", charlist_.size(),
                                       charmissing_.units.size(),
                                       font->GetCharacterTable().size()));
      // Clearing also drops glyphs that other texts use, hence the raised pulseTick.
      font->ClearFontAssetData();
      ++pulseTick;
      return AddResult::NeedRefrsh;
    }
    if (charmissing_.units.empty()) break;
    // The next dynamic font is asked only for what is left. If "ABC" is missing and the first font
    // succeeds but reports "BC", the second is offered "BC"; if that one reports "C", only "C"
    // goes to the extension fonts.
    charlist_ = charmissing_.units;
  }
  if (charmissing_.units.empty()) return AddResult::OK;
  FontExtenUtil* extensions = FontExtenUtil::Instance();
  if (!extensions) return AddResult::OK;
  return extensions->TryLoadExtenFont(charmissing_.units) ? AddResult::WaitFont : AddResult::Failed;
}

}  // namespace orvessa
