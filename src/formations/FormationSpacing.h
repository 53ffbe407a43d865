#pragma once

#include "core/Internal.h"
#include "marches/UnitType.h"

namespace orvessa {

// The distances one build lays out with: a dungeon march takes the dungeon variants, every other
// kind the common ones. One home for the choice, read once per row or matrix.
struct ORVESSA_INTERNAL FormationSpacing {
  // The spacings of the kind as the parameters stand now.
  static FormationSpacing For(UnitType unitType);

  float row = 0.0f;
  float matrix = 0.0f;
  float unitX = 0.0f;
  float unitY = 0.0f;
  float heroX = 0.0f;
  float heroY = 0.0f;
  float flagmanX = 0.0f;
  float flagmanY = 0.0f;
};

}  // namespace orvessa
