#pragma once

#include <string>

namespace orvessa {

// The column separators of tab-separated table files.
class KTabFileDef {
 public:
  // Each character is one separator: the tab alone.
  static inline const std::string Separators = "\t";
};

}  // namespace orvessa
