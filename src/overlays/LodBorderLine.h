#pragma once

namespace orvessa {

// The distance at which border-line quads hide, written by the world configuration.
class LodBorderLine {
 public:
  static inline float QuadHideDistance = 0.0f;
};

}  // namespace orvessa
