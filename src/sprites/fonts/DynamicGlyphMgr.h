#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/text/FontAsset.h"

namespace orvessa {

// Makes the characters of a text present in the fonts that draw it, before the text is set:
// characters no font of the label's chain (its font, then its fallbacks) has are added to the
// chain's dynamic fonts in order, and what none of them can provide goes to the extension
// fonts (FontExtenUtil). One instance serves the process (DynamicTextHelper owns it). Its sets
// are reused for every text. Main thread only.
class DynamicGlyphMgr {
 public:
  using FontChain = std::vector<engine::Ref<engine::text::FontAsset>>;

  enum class AddResult : int32_t {
    // Characters are still missing and no extension font load was started.
    Failed = 0,
    // Every character is present or was added.
    OK = 1,
    // An extension font load was started for missing characters.
    WaitFont = 2,
    // A dynamic font failed while adding; its glyph data was cleared, add again.
    NeedRefrsh = 3,
  };

  // The chain of `font`: the one it is mapped to, else the stored chain that starts with it,
  // else a new one (the font, then its fallback list up to the first empty entry), stored.
  // The font is mapped to the chain. An empty font gives an empty chain.
  const FontChain& GetDynamicFontChain(engine::text::FontAsset* font);
  // Maps every mapped font again to its stored chain.
  void RefreshFontMap();
  AddResult AddCharacters(std::string_view text, const FontChain& fonts);

  // Rises whenever fonts change; dynamic texts whose copy is lower set their text again.
  uint32_t pulseTick = 0;

  // The characters of the last text that no font of its chain had, in text order.
  ORVESSA_PROPERTY const std::u16string& CharUpdate() const { return charupdate_.units; }
  // The characters the last dynamic font asked could not provide.
  ORVESSA_PROPERTY const std::u16string& CharMissing() const { return charmissing_.units; }

 private:
  // A set of UTF-16 units that keeps the order they came in and clears in the time of its size.
  struct UnitSet {
    std::u16string units;
    std::bitset<0x10000> members;

    bool Contains(char16_t unit) const { return members.test(unit); }
    void Add(char16_t unit);
    void Clear();
  };

  static bool AnyFontHas(const FontChain& fonts, char16_t unit);

  UnitSet charupdate_;
  std::u16string charlist_;
  UnitSet charmissing_;
  std::u16string missingScratch_;
  std::u16string textUnits_;
  // Chains are only ever added; a deque keeps the references handed out valid.
  std::deque<FontChain> fontchain_;
  // Font instance id -> index in fontchain_.
  std::unordered_map<int32_t, size_t> fntmap_;
  // The fonts of fntmap_, so that RefreshFontMap can map them again.
  std::unordered_map<int32_t, engine::Ref<engine::text::FontAsset>> mappedFonts_;
  FontChain empty_;
};

}  // namespace orvessa
