#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

// The sprite index "aspritedict.txt": every atlas by tag with the names and packed sizes of
// its sprites. Read from JSON {"Atlases": [{"AtlasTag", "SpriteNames", "SpriteSizes",
// "SheetName"}, ...]}; see docs/formats.md.
struct ORVESSA_SCRIPT_TABLE SpriteAtlasList {
  struct ORVESSA_SCRIPT_TABLE AtlasInfo {
    // The entry's position in Atlases, set on reading (the file's value is not used).
    int32_t AtlasID = 0;
    std::string AtlasTag;
    std::vector<std::string> SpriteNames;
    // Parallel to SpriteNames, width * 10000 + height; may be shorter. Dropped once read.
    std::vector<int32_t> SpriteSizes;
    // Non-empty for a sprite sheet.
    std::string SheetName;
  };

  std::vector<AtlasInfo> Atlases;

  // Parses the index text; false with `error` when it is not a JSON object whose "Atlases" is
  // a list of entries of the kinds above (a missing list, names, sizes or sheet name reads as
  // empty).
  static bool Parse(const std::string& text, SpriteAtlasList& out, std::string& error);
};

}  // namespace orvessa
