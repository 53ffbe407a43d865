/*
 * Passes requests for random points to the graph, or returns none without one.
 */
#include "platform/navigation/ConstantCostFlood.h"

namespace navigation {

std::vector<engine::Vector3> ConstantCostFlood::RandomPoints(int count) const {
  if (!graph_ || count <= 0) return {};
  return graph_->RandomPoints(start_, length_, count);
}

}  // namespace navigation
