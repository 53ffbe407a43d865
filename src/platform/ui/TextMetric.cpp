/*
 * Measures and breaks text without glyph data, working on UTF-16 units read from UTF-8. Generate
 * reads the units, marks rich-text tags, feeds each paragraph to a LineBreaker that appends line
 * starts and widths to the layout, then works out which lines the box keeps. PlaceGlyphs reads and
 * marks the same text again and walks those line starts, so it needs the text and settings the
 * layout was made from. The string helpers at the end share the same UTF-8 reader, so their counts
 * agree with the layout's.
 */
#include "platform/ui/TextMetric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/render/Font.h"

namespace engine::ui {

namespace {

// Widths are compared with a little room, so a text that exactly fills its box stays on one
// line whatever the float rounding.
constexpr float kFitSlack = 0.001f;

// What the layout needs of one UTF-16 code unit: its kind and, for ASCII, the character (tags
// are matched on it). The platform reads UTF-8 on its own here: it may not use the system's
// text helpers.
enum class UnitKind : uint8_t { Plain, Space, LineFeed, Tag };

struct Unit {
  char ascii = 0;  // 0 for a unit outside ASCII
  UnitKind kind = UnitKind::Plain;
  bool trailing = false;  // the second half of a surrogate pair: no line starts here
};

// The length of the UTF-8 sequence a lead byte starts and the UTF-16 units it stands for;
// a byte that cannot start a sequence, or a sequence cut short or malformed, is one unit.
int SequenceBytes(std::string_view text, size_t at, int& units) {
  // Requires at < text.size(). Leads 0xC0 and 0xC1 would only start overlong forms, and those
  // above 0xF4 would pass the last code point, so they stay single units.
  const auto lead = static_cast<unsigned char>(text[at]);
  int length = 1;
  units = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    units = 2;
  }
  // Length 0 marks a bad sequence, which then consumes one byte. A three-byte character cut after
  // two bytes therefore reads as two units, and callers' loops always move forward.
  if (at + static_cast<size_t>(length) > text.size()) length = 0;
  for (int i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + static_cast<size_t>(i)]) & 0xC0) != 0x80) {
      length = 0;
      break;
    }
  }
  if (length == 0) {
    units = 1;
    return 1;
  }
  return length;
}

std::vector<Unit> ReadUnits(std::string_view text) {
  std::vector<Unit> units;
  // Units never outnumber bytes: a four-byte character gives two units, the others one each. Tabs
  // and carriage returns stay Plain, so they have width and are drawn.
  units.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (static_cast<unsigned char>(c) < 0x80) {
      Unit unit;
      unit.ascii = c;
      unit.kind = c == ' ' ? UnitKind::Space : c == '\n' ? UnitKind::LineFeed : UnitKind::Plain;
      units.push_back(unit);
      ++at;
      continue;
    }
    int count = 1;
    at += static_cast<size_t>(SequenceBytes(text, at, count));
    units.emplace_back();
    if (count == 2) units.push_back(Unit{0, UnitKind::Plain, true});
  }
  return units;
}

bool IsTagName(std::string_view name, bool takesValue) {
  static constexpr std::array<std::string_view, 3> kValued = {"size", "color", "material"};
  if (name == "b" || name == "i") return !takesValue;
  // The valued names pass with or without a value, because a closing tag such as </size> carries
  // none.
  return std::find(kValued.begin(), kValued.end(), name) != kValued.end();
}

// The units of a tag starting at `start` ('<'), or 0 when none starts there. Opening tags of
// size, colour and material take "=value"; closing tags and <b>, <i> take none.
size_t TagLength(const std::vector<Unit>& units, size_t start) {
  // For "<size=20>" at 0, the name ends at 5, the value covers 6 and 7, '>' is at 8, and the
  // result is 9. Only lower-case names match.
  size_t i = start + 1;
  const bool closing = i < units.size() && units[i].ascii == '/';
  if (closing) ++i;
  std::string name;
  while (i < units.size() && units[i].ascii >= 'a' && units[i].ascii <= 'z') {
    name += units[i].ascii;
    ++i;
  }
  if (i >= units.size()) return 0;
  bool valued = false;
  if (!closing && units[i].ascii == '=') {
    valued = true;
    ++i;
    const size_t valueStart = i;
    // Stopping at a line feed keeps a tag inside one paragraph, so marking it never hides a line
    // break from Generate.
    while (i < units.size() && units[i].ascii != '>' && units[i].ascii != '<' &&
           units[i].kind != UnitKind::LineFeed) {
      ++i;
    }
    if (i == valueStart || i >= units.size()) return 0;
  }
  if (units[i].ascii != '>' || !IsTagName(name, valued)) return 0;
  return i + 1 - start;
}

void MarkTags(std::vector<Unit>& units) {
  for (size_t i = 0; i < units.size(); ++i) {
    if (units[i].ascii != '<') continue;
    const size_t length = TagLength(units, i);
    // Tags are marked one by one without pairing, so a lone </b> is hidden too. A length of 0
    // leaves '<' as an ordinary character.
    for (size_t k = 0; k < length; ++k) units[i + k].kind = UnitKind::Tag;
    if (length > 0) i += length - 1;
  }
}

float WidthOf(const Unit& unit, float advance) {
  return unit.kind == UnitKind::Plain || unit.kind == UnitKind::Space ? advance : 0.0f;
}

// Greedy line breaking of one paragraph [begin, end) (no line feed inside).
class LineBreaker {
 public:
  LineBreaker(const std::vector<Unit>& units, float advance, float limit, TextLayout& layout)
      : units_(units), advance_(advance), limit_(limit), layout_(layout) {}

  void Paragraph(size_t begin, size_t end) {
    // Handles runs of spaces and of other units in turn; tags count as part of words. With an
    // advance of 10 and a limit of 50, "ab cd ef" puts "ab cd" (50) on the first line; "ef" would
    // reach 80, so it starts a line at unit 6 with width 20.
    StartLine(begin);
    size_t i = begin;
    while (i < end) {
      size_t j = i;
      const bool spaces = units_[i].kind == UnitKind::Space;
      float width = 0.0f;
      while (j < end && (units_[j].kind == UnitKind::Space) == spaces) {
        width += WidthOf(units_[j], advance_);
        ++j;
      }
      if (spaces) {
        // Spaces at the start of a line belong to it; between words they wait for the next
        // word, since a break there drops them.
        if (lineUnits_ == 0) {
          lineWidth_ += width;
          lineUnits_ += static_cast<int>(j - i);
        } else {
          pendingSpace_ += width;
        }
      } else {
        Word(i, j, width);
      }
      i = j;
    }
    // Trailing spaces count towards the width only when they fit; they never open a new line.
    if (pendingSpace_ > 0.0f && Fits(lineWidth_ + pendingSpace_)) lineWidth_ += pendingSpace_;
    EndLine();
  }

 private:
  bool Fits(float width) const { return limit_ <= 0.0f || width <= limit_ + kFitSlack; }

  void StartLine(size_t start) {
    // Each StartLine is matched by one EndLine, which keeps lineStarts and lineWidths the same
    // length.
    layout_.lineStarts.push_back(static_cast<int>(start));
    lineWidth_ = 0.0f;
    pendingSpace_ = 0.0f;
    lineUnits_ = 0;
  }

  void EndLine() { layout_.lineWidths.push_back(lineWidth_); }

  void Word(size_t begin, size_t end, float width) {
    if (Fits(lineWidth_ + pendingSpace_ + width)) {
      lineWidth_ += pendingSpace_ + width;
      pendingSpace_ = 0.0f;
      lineUnits_ += static_cast<int>(end - begin);
      return;
    }
    // A word that comes first on its line opens no new one, so no empty line is left before it.
    if (lineUnits_ > 0) {
      EndLine();
      StartLine(begin);
    }
    pendingSpace_ = 0.0f;
    if (Fits(width)) {
      lineWidth_ = width;
      lineUnits_ = static_cast<int>(end - begin);
      return;
    }
    // Wider than the box: break between units, never leaving a line without one.
    for (size_t k = begin; k < end; ++k) {
      const float unitWidth = WidthOf(units_[k], advance_);
      // With an advance of 10 and a limit of 25, "abcde" splits into widths 20, 20 and 10. The
      // lineUnits_ test lets a unit wider than the box stay on its line.
      if (lineUnits_ > 0 && !units_[k].trailing && !Fits(lineWidth_ + unitWidth)) {
        EndLine();
        StartLine(k);
      }
      lineWidth_ += unitWidth;
      ++lineUnits_;
    }
  }

  const std::vector<Unit>& units_;
  float advance_;
  float limit_;
  TextLayout& layout_;
  float lineWidth_ = 0.0f;
  float pendingSpace_ = 0.0f;
  int lineUnits_ = 0;
};

}  // namespace

float TextMetric::UnitAdvance(int fontSize) {
  return static_cast<float>(std::max(fontSize, 0)) * 0.5f;
}

float TextMetric::LineHeight(int fontSize, float lineSpacing) {
  return static_cast<float>(std::max(fontSize, 0)) * 1.2f * lineSpacing;
}

float TextMetric::CharacterAdvance(char32_t character, int fontSize) {
  return character > 0xFFFF ? 2.0f * UnitAdvance(fontSize) : UnitAdvance(fontSize);
}

TextLayout TextMetric::Generate(std::string_view text, const TextGenerationSettings& settings) {
  std::vector<Unit> units = ReadUnits(text);
  if (settings.richText) MarkTags(units);

  TextLayout layout;
  layout.characterCount = static_cast<int>(units.size());
  const float advance = UnitAdvance(settings.fontSize);
  const float limit = settings.wrap ? settings.extents.x : 0.0f;
  LineBreaker breaker(units, advance, limit, layout);
  size_t begin = 0;
  // Running one step past the last unit closes the final paragraph. Empty text thus yields one
  // line, which max_element below relies on, and "a" followed by a line feed yields two.
  for (size_t i = 0; i <= units.size(); ++i) {
    if (i == units.size() || units[i].kind == UnitKind::LineFeed) {
      breaker.Paragraph(begin, i);
      begin = i + 1;
    }
  }

  const int lines = static_cast<int>(layout.lineStarts.size());
  const float lineHeight = LineHeight(settings.fontSize, settings.lineSpacing);
  layout.width = *std::max_element(layout.lineWidths.begin(), layout.lineWidths.end());
  layout.height = static_cast<float>(lines) * lineHeight;
  layout.visibleLineCount = lines;
  if (settings.truncate && settings.extents.y > 0.0f && lineHeight > 0.0f) {
    const auto fitting =
        static_cast<int>(std::floor((settings.extents.y + kFitSlack) / lineHeight));
    layout.visibleLineCount = std::clamp(fitting, 0, lines);
  }
  layout.characterCountVisible =
      layout.visibleLineCount < lines
          ? layout.lineStarts[static_cast<size_t>(layout.visibleLineCount)]
          : layout.characterCount;
  return layout;
}

void TextMetric::PlaceGlyphs(std::string_view text, const TextGenerationSettings& settings,
                             const TextLayout& layout, std::vector<PlacedGlyph>& glyphs) {
  glyphs.clear();
  std::vector<Unit> units = ReadUnits(text);
  if (settings.richText) MarkTags(units);
  const float advance = UnitAdvance(settings.fontSize);
  const auto lines = static_cast<size_t>(std::max(layout.visibleLineCount, 0));
  for (size_t line = 0; line < lines && line < layout.lineStarts.size(); ++line) {
    const auto begin = static_cast<size_t>(layout.lineStarts[line]);
    // A line's range runs up to the next start, so it includes the spaces dropped at the break and
    // the line feed, neither of which is drawn.
    const size_t end = line + 1 < layout.lineStarts.size()
                           ? static_cast<size_t>(layout.lineStarts[line + 1])
                           : units.size();
    float x = 0.0f;
    for (size_t k = begin; k < end && k < units.size(); ++k) {
      const Unit& unit = units[k];
      if (unit.kind == UnitKind::Plain && !unit.trailing) {
        // The first half of a pair draws a glyph two advances wide; the second draws none but
        // still moves x by its own advance.
        const bool pair = k + 1 < units.size() && units[k + 1].trailing;
        glyphs.push_back(PlacedGlyph{static_cast<int>(line), x, pair ? 2.0f * advance : advance});
      }
      x += WidthOf(unit, advance);
    }
  }
}

float TextMetric::PreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
  TextGenerationSettings unbounded = settings;
  unbounded.wrap = false;
  unbounded.truncate = false;
  return Generate(text, unbounded).width;
}

float TextMetric::PreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
  TextGenerationSettings uncut = settings;
  uncut.truncate = false;
  return Generate(text, uncut).height;
}

Font* TextMetric::CreateSystemFont(const std::string& name, int size) {
  if (size <= 0) {
    Debug::LogWarning("TextMetric: a system font needs a size above 0, not " +
                      std::to_string(size) + " (font '" + name + "')");
    return nullptr;
  }
  // Null comes back for a bad size, with a warning, and without a current store, silently, so
  // callers must check.
  ObjectStore* store = ObjectStore::Current();
  if (!store) return nullptr;
  return store->Create<Font>(name, size, LineHeight(size));
}

int TextMetric::Utf16Length(std::string_view text) {
  int length = 0;
  for (size_t at = 0; at < text.size();) {
    int units = 0;
    at += static_cast<size_t>(SequenceBytes(text, at, units));
    length += units;
  }
  return length;
}

std::string TextMetric::CutToUtf16Units(std::string_view text, int units) {
  int length = 0;
  size_t at = 0;
  while (at < text.size()) {
    int characterUnits = 0;
    const auto bytes = static_cast<size_t>(SequenceBytes(text, at, characterUnits));
    // Cutting an "a" and a four-byte character to 2 units gives "a", since the pair would make 3.
    // A limit of 0 or less gives an empty string.
    if (length + characterUnits > units) break;
    length += characterUnits;
    at += bytes;
  }
  return std::string(text.substr(0, at));
}

}  // namespace engine::ui
