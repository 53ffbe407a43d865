#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "formations/TexSheetSpriteTable.h"

namespace orvessa {

// One sprite table with what its keeper needs to know of it: the sheet name (lower case in
// the sheet pool), when it was last handed out (real time since start-up, seconds) and how
// many holders it has.
struct TexSheetAnimItem {
  std::string name;
  float recordTime = 0.0f;
  int32_t referenceCount = 0;
  std::shared_ptr<TexSheetSpriteTable> sprites = std::make_shared<TexSheetSpriteTable>();
};

}  // namespace orvessa
