#pragma once

#include <cstdint>

#include "platform/engine/math/Vector3.h"

namespace orvessa {

// Where one unit of a monster's layout stands: the unit template id and its row, column and
// local position at the nearest zoom level (lod0) and at the next one (lod1). Kept in the
// layout of a monster model template; shared with the scripts.
class MonsterUnitPositionConfig {
 public:
  // The unit template id (a view soldier id).
  int32_t id = 0;
  // Authored visibility at level 1; the layout's placement records do not read it (every
  // monster unit shows at level 1).
  bool lod1Active = true;
  float lod0_row = 0.0f;
  float lod0_column = 0.0f;
  engine::Vector3 lod0_localPosition;
  float lod1_row = 0.0f;
  float lod1_column = 0.0f;
  engine::Vector3 lod1_localPosition;
};

}  // namespace orvessa
