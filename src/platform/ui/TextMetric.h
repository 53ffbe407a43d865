#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace engine {
class Font;
}

namespace engine::ui {

// What a text layout is asked for: the size of the characters, the line spacing factor, whether
// rich-text tags are read as tags, the box to lay out in and what happens at its edges.
struct TextGenerationSettings {
  int fontSize = 14;
  float lineSpacing = 1.0f;
  bool richText = true;
  // The box: a width of 0 or less never wraps, a height of 0 or less never cuts lines.
  Vector2 extents;
  // Break lines that would pass the box's width (otherwise they run on past it).
  bool wrap = true;
  // Drop the lines that would pass the box's height (otherwise they run on below it).
  bool truncate = true;
};

// One laid-out text. Positions and counts are in UTF-16 code units of the text as given,
// rich-text tags included.
struct TextLayout {
  // Where each line starts; a text always has at least one line.
  std::vector<int> lineStarts;
  // Width of each line, same order.
  std::vector<float> lineWidths;
  // Every unit of the text.
  int characterCount = 0;
  // The units before the first line that the box cuts off (all of them when none is cut).
  int characterCountVisible = 0;
  // Lines kept by the box.
  int visibleLineCount = 0;
  // The widest line and the height of all lines (cut ones included).
  float width = 0.0f;
  float height = 0.0f;
};

// Where one drawn character of a layout sits: its line (0 the first) and its left edge and
// advance along that line, from the line's start.
struct PlacedGlyph {
  int line = 0;
  float x = 0.0f;
  float advance = 0.0f;
};

// The one text metric of the toolkit. Headless there are no glyphs; every font, loaded or made
// from an operating-system font name, measures the same way:
//   - every UTF-16 code unit advances half the font size (a character outside the basic plane,
//     two units, advances a full size);
//   - a line is 1.2 x the font size x the line spacing high;
//   - rich-text tags (<b>, <i>, <size=..>, <color=..>, <material=..> and their closing forms)
//     have no width and change no advance;
//   - lines break at line feeds, and, when wrapping, greedily at spaces before the word that
//     would pass the box's width; a word wider than the box breaks between units (at least one
//     unit a line, never inside a surrogate pair). Spaces where a line breaks add no width.
class TextMetric {
 public:
  TextMetric() = delete;

  static float UnitAdvance(int fontSize);
  static float LineHeight(int fontSize, float lineSpacing = 1.0f);

  // Lays the text out by the rules above.
  static TextLayout Generate(std::string_view text, const TextGenerationSettings& settings);
  // The drawn characters of the visible lines of `layout` (which Generate made of the same text
  // and settings), in text order, into `glyphs` (replacing what it held). Spaces, line feeds
  // and rich-text tags draw nothing; a character outside the basic plane is one glyph.
  static void PlaceGlyphs(std::string_view text, const TextGenerationSettings& settings,
                          const TextLayout& layout, std::vector<PlacedGlyph>& glyphs);
  // Width of the text without wrapping: its widest line.
  static float PreferredWidth(std::string_view text, const TextGenerationSettings& settings);
  // Height of the text wrapped at the settings' box width, no line cut.
  static float PreferredHeight(std::string_view text, const TextGenerationSettings& settings);

  // The advance of one Unicode character (code point) at a size: half the size, a full size for
  // a character outside the basic plane.
  static float CharacterAdvance(char32_t character, int fontSize);

  // A font standing for the operating-system font of that name and size, in the current object
  // store (none without a store). It measures as every other font does. A size of 0 or less
  // is refused with a log line.
  static Font* CreateSystemFont(const std::string& name, int size);

  // The text's length in UTF-16 code units, and the text cut to at most that many units (never
  // inside a character: one that would not fit whole is left out). Bytes that are not UTF-8
  // count one unit each.
  static int Utf16Length(std::string_view text);
  static std::string CutToUtf16Units(std::string_view text, int units);
};

}  // namespace engine::ui
