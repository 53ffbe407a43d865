#pragma once

#include "overlays/LodBase.h"

namespace orvessa {

// The zoom-driven component of a territory border line or block fill. Here: the class-wide
// distance from which block fills show, which the world configuration writes.
class LodBorderLine : public LodBase {
  ENGINE_COMPONENT(LodBorderLine)

 public:
  // The camera distance from which block fills are shown; nearer, they hide.
  static inline float QuadHideDistance = 160.0f;
};

}  // namespace orvessa
