#pragma once

namespace orvessa {

// One row of the zoom table. `df` is −1 while the row is unset; the other fields start at 0.
struct LodZoomItem {
  // Camera distance of the row: df / fov.
  float dist = 0.0f;
  // Vertical field of view, degrees.
  float fov = 0.0f;
  // Sight distance × 25.
  float df = -1.0f;
  // Near clip plane of the zoom level this row closes.
  float near = 0.0f;
  // Far clip plane of that level.
  float far = 0.0f;
  // Sight distance of the row.
  float dfc = 0.0f;
};

}  // namespace orvessa
