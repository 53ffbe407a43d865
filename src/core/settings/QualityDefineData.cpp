/*
 * Parses the quality list by splitting the text into lines and then the first two lines into
 * names, using the same empty-dropping splitter for both steps.
 */
#include "core/settings/QualityDefineData.h"

#include "core/settings/AppDefine.h"

namespace orvessa {

namespace {

// The non-empty pieces of `text` between occurrences of `separator`.
std::vector<std::string> SplitDroppingEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at start without ever advancing, so it is handled before the
  // loop.
  if (separator.empty()) {
    if (!text.empty()) pieces.emplace_back(text);
    return pieces;
  }
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find(separator, start);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > start) pieces.emplace_back(text.substr(start, stop - start));
    if (end == std::string_view::npos) break;
    start = end + separator.size();
  }
  return pieces;
}

}  // namespace

QualityDefineData ReadQualityDefineData(std::string_view text) {
  QualityDefineData data;
  // Positions count after empty lines are dropped, so lowPrefabs comes from the first non-empty
  // line.
  const std::vector<std::string> lines = SplitDroppingEmpty(text, AppDefine::DataSplitReturn);
  if (lines.size() > 0)
    data.lowPrefabs = SplitDroppingEmpty(lines[0], AppDefine::DataSplitVertical);
  if (lines.size() > 1) data.lowAtlas = SplitDroppingEmpty(lines[1], AppDefine::DataSplitVertical);
  return data;
}

}  // namespace orvessa
