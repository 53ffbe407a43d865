#include "core/settings/DatePattern.h"

#include <algorithm>

namespace orvessa {

namespace {

constexpr std::array<DatePatternLetter, 12> kLetters = {{
    {'y', DateField::Year, 0},
    {'M', DateField::Month, 0},
    {'d', DateField::Day, 0},
    {'H', DateField::Hour24, 2},
    {'h', DateField::Hour12, 2},
    {'m', DateField::Minute, 2},
    {'s', DateField::Second, 2},
    {'f', DateField::Fraction, 7},
    {'F', DateField::FractionTrimmed, 7},
    {'t', DateField::Meridiem, 0},
    {'z', DateField::Zone, 0},
    {'K', DateField::Zone, 0},
}};

void AppendLiteral(std::vector<DatePatternPiece>& pieces, std::string_view text) {
  if (pieces.empty() || pieces.back().letter) pieces.push_back({});
  pieces.back().literal.append(text);
}

}  // namespace

const std::array<const char*, 12> kDatePatternMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
const std::array<const char*, 7> kDatePatternDayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

const DatePatternLetter* FindDatePatternLetter(char c) {
  const auto found =
      std::find_if(kLetters.begin(), kLetters.end(),
                   [c](const DatePatternLetter& entry) { return entry.letter == c; });
  return found == kLetters.end() ? nullptr : &*found;
}

std::optional<std::vector<DatePatternPiece>> SplitDatePattern(std::string_view pattern) {
  std::vector<DatePatternPiece> pieces;
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
      const size_t close = pattern.find(c, i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      AppendLiteral(pieces, pattern.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 >= pattern.size()) return std::nullopt;
      AppendLiteral(pieces, pattern.substr(i + 1, 1));
      i += 2;
      continue;
    }
    if (c == '%') {
      const DatePatternLetter* letter =
          i + 1 < pattern.size() ? FindDatePatternLetter(pattern[i + 1]) : nullptr;
      if (!letter) return std::nullopt;
      pieces.push_back({letter, 1, {}});
      i += 2;
      continue;
    }
    if (const DatePatternLetter* letter = FindDatePatternLetter(c)) {
      size_t run = 1;
      while (i + run < pattern.size() && pattern[i + run] == c) ++run;
      if (letter->longestRun != 0 && run > letter->longestRun) return std::nullopt;
      pieces.push_back({letter, run, {}});
      i += run;
      continue;
    }
    AppendLiteral(pieces, pattern.substr(i, 1));
    ++i;
  }
  return pieces;
}

}  // namespace orvessa
