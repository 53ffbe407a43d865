#include "ui/i18n/LanguageFile.h"

#include "platform/engine/core/AsciiText.h"

namespace orvessa {

namespace {

// The lines of a language file before its entries.
constexpr size_t kHeaderLines = 2;

// The text with every two-character escape (a backslash and `letter`) made `replacement`.
std::string Unescape(std::string_view text, char letter, char replacement) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == letter) {
      out += replacement;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  if (text.empty()) return pieces;
  size_t start = 0;
  while (true) {
    const size_t found = text.find(separator, start);
    pieces.push_back(text.substr(start, found - start));
    if (found == std::string_view::npos) break;
    start = found + 1;
  }
  return pieces;
}

std::map<std::string, std::string> ReadLanguageFile(std::string_view text) {
  std::map<std::string, std::string> entries;
  const std::vector<std::string_view> lines = SplitKeepingEmpty(text, '\n');
  for (size_t i = kHeaderLines; i < lines.size(); ++i) {
    const std::string_view line = engine::ascii::Trim(lines[i]);
    if (line.empty()) continue;
    const std::vector<std::string_view> fields = SplitKeepingEmpty(line, '\t');
    if (fields.size() < 2) continue;
    const std::string_view key = engine::ascii::Trim(fields[0]);
    if (key.empty()) continue;
    entries[std::string(key)] = Unescape(Unescape(fields[1], 'n', '\n'), 't', '\t');
  }
  return entries;
}

}  // namespace orvessa
