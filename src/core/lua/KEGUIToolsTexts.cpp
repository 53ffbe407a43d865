#include <string>
#include <string_view>

#include "core/lua/KEGUITools.h"

namespace orvessa {

namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

// Where the colour tag at `open` ends: the length of the match and the span of the tagged
// characters. No match when the tag has no ">" or its line holds no closing tag after at least
// one tagged character.
struct TagMatch {
  bool found = false;
  size_t contentBegin = 0;
  size_t contentEnd = 0;
  size_t end = 0;
};

TagMatch MatchAt(std::string_view text, size_t open) {
  TagMatch match;
  const size_t valueEnd = text.find('>', open + kOpenTag.size());
  if (valueEnd == std::string_view::npos) return match;
  const size_t contentBegin = valueEnd + 1;
  // The tagged characters never cross a line feed; the closing tag is the last one whose start
  // leaves at least one character before it.
  size_t lineEnd = text.find('\n', contentBegin);
  if (lineEnd == std::string_view::npos) lineEnd = text.size();
  if (lineEnd <= contentBegin) return match;
  const std::string_view line = text.substr(0, lineEnd);
  const size_t close = line.rfind(kCloseTag);
  if (close == std::string_view::npos || close < contentBegin + 1) return match;
  match.found = true;
  match.contentBegin = contentBegin;
  match.contentEnd = close;
  match.end = close + kCloseTag.size();
  return match;
}

}  // namespace

std::string KEGUITools::RemoveRichTextColorTags(const std::string& text) {
  const std::string_view view(text);
  std::string result;
  size_t copied = 0;  // text before this is in `result`
  size_t from = 0;
  while (true) {
    const size_t open = view.find(kOpenTag, from);
    if (open == std::string_view::npos) break;
    const TagMatch match = MatchAt(view, open);
    if (!match.found) {
      from = open + 1;
      continue;
    }
    result.append(view.substr(copied, open - copied));
    result.append(view.substr(match.contentBegin, match.contentEnd - match.contentBegin));
    copied = match.end;
    from = match.end;
  }
  if (copied == 0) return text;
  result.append(view.substr(copied));
  return result;
}

}  // namespace orvessa
