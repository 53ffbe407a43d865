#include "formations/PathfindingMgr.h"

#include <memory>
#include <stdexcept>

namespace orvessa {

const engine::TypeInfo& PathfindingMgr::StaticType() {
  static const engine::TypeInfo type("PathfindingMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PathfindingMgr>(); });
  return type;
}

void PathfindingMgr::SetPathColor(int64_t /*id*/, const engine::Color& /*color*/) {
  throw std::logic_error("PathfindingMgr.SetPathColor is not implemented");
}

}  // namespace orvessa
