#pragma once

#include "overlays/LodBase.h"

namespace orvessa {

// The zoom-driven component that switches a map object's state when the camera rises over the
// cities. Here: the class-wide distance setting that the world configuration writes.
class LodHideOverCity : public LodBase {
  ENGINE_COMPONENT(LodHideOverCity)

 public:
  // The sight distance above which the over-city state applies.
  static inline float OverCityDistance = 14.78f;
};

}  // namespace orvessa
