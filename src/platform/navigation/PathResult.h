#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/Vector3.h"

namespace navigation {

// The outcome of one search: on success the world points of the path, the start first; on
// failure the error flag, the reason and no points.
struct PathResult {
  bool error = false;
  std::string errorText;
  std::vector<engine::Vector3> points;

  static PathResult Failed(std::string text) { return PathResult{true, std::move(text), {}}; }
};

}  // namespace navigation
