/*
 * Builds the type record once, on first use, with PathSeeker as parent and a factory for new
 * instances.
 */
#include "formations/PathfindingSeeker.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& PathfindingSeeker::StaticType() {
  static const engine::TypeInfo type("PathfindingSeeker", &navigation::PathSeeker::StaticType(),
                                     [] { return std::make_unique<PathfindingSeeker>(); });
  return type;
}

}  // namespace orvessa
