#pragma once

#include <cstdint>

#include "core/Internal.h"
#include "platform/engine/math/Vector2Int.h"

namespace orvessa {

// Whether a picked fog group touches open ground.
enum class FogPickedState : int32_t {
  NoSelected = 0,
  SelectedOK = 1,
  SelectedInvaid = 2,
};

// The result of a fog-group pick, one record per manager, reused: map coordinates of the
// group's lower corner and of the centre of its fogged cell nearest to the tapped cell.
struct ORVESSA_INTERNAL FogGroupoPickData {
  engine::Vector2Int startPos;
  engine::Vector2Int firstPos;
};

}  // namespace orvessa
