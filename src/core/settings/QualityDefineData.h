#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvessa {

// The two lists of the quality list file: the effect templates that have a cheaper "_low"
// variant (line 1) and the atlases that have one (line 2; read, not used).
struct QualityDefineData {
  std::vector<std::string> lowPrefabs;
  std::vector<std::string> lowAtlas;
};

// Reads the quality list's text: lines split by the data line separator with empty lines
// dropped, each of the first two split by the vertical separator with empty names dropped;
// further lines are ignored.
QualityDefineData ReadQualityDefineData(std::string_view text);

}  // namespace orvessa
