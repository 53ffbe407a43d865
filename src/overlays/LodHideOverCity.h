#pragma once

namespace orvessa {

// The over-city hiding component's distance setting, written by the world configuration.
class LodHideOverCity {
 public:
  static inline float OverCityDistance = 0.0f;
};

}  // namespace orvessa
