#pragma once

#include <cstdint>

namespace orvessa {

// The map monsters' shared formation detail grade, set from the sight distance by streaming.
class ProceduralMonster {
 public:
  static inline int32_t currentLodGrade = 0;
};

}  // namespace orvessa
