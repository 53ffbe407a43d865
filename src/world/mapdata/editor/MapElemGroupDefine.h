#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A group of generated map elements: its random seed, density and rate, and whether the
// authoring tools save it into the tile define. A marker for the
// map-authoring tools: it does nothing at run time.
class MapElemGroupDefine : public engine::Behaviour {
  ENGINE_COMPONENT(MapElemGroupDefine)

 public:
  int32_t randomSeed = 1;
  float density = 1.0f;
  float rate = 0.5f;
  bool isSaveToTileDefine = false;

  // Seeds the group from where it stands: (x × 10007) XOR (z × 36007), x and z its world
  // position taken to the nearest integer (halves to even), in 32-bit wrapping arithmetic.
  void GenerateRandomSeed();
};

}  // namespace orvessa
