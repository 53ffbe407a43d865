#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/navigation/PathGraph.h"

namespace navigation {

// The part of a graph reachable from a start within a cost, searched to the end on the spot,
// and random points drawn over it. Without a graph, or from a start off the graph, it reaches
// nothing and draws no points.
class ConstantCostFlood {
 public:
  ConstantCostFlood(const PathGraph* graph, const engine::Vector3& start, float length)
      : graph_(graph), start_(start), length_(length) {}

  // count points over the reached surface, each place as likely as any other of the same area.
  std::vector<engine::Vector3> RandomPoints(int count) const;

 private:
  const PathGraph* graph_;
  engine::Vector3 start_;
  float length_;
};

}  // namespace navigation
