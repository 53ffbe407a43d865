#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "platform/navigation/PathResult.h"

namespace navigation {

// The path-finding queries the game asks of a loaded graph. Every query answers at once; a
// caller that reports results later keeps them until then. Lengths and costs are world
// distances along the walkable surface.
class PathGraph {
 public:
  virtual ~PathGraph() = default;

  // Points farther than this from the graph are not snapped onto it.
  virtual void SetMaxNearestDistance(float distance) = 0;
  virtual float MaxNearestDistance() const = 0;

  // The nearest point of the walkable graph within the snapping distance, else nothing.
  virtual std::optional<engine::Vector3> NearestPoint(const engine::Vector3& point) const = 0;
  // The shortest path from start to end, both snapped onto the graph first. A path that cannot
  // reach the end is an error.
  virtual PathResult FindPath(const engine::Vector3& start, const engine::Vector3& end) const = 0;
  // A path from start to a place drawn among those that cost length to length + spread.
  virtual PathResult FindRandomPath(const engine::Vector3& start, float length,
                                    float spread) const = 0;
  // count points drawn over the surface reachable from start within length, each place as
  // likely as any other of the same area. Empty when start is off the graph.
  virtual std::vector<engine::Vector3> RandomPoints(const engine::Vector3& start, float length,
                                                    int count) const = 0;
  // Marks the graph under box again from the obstacle boxes present now: a polygon whose middle
  // lies in one of them is left out of every later search, the others are walkable again.
  virtual void UpdateBox(const engine::Bounds& box, std::span<const engine::Bounds> obstacles) = 0;
};

}  // namespace navigation
