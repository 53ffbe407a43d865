#include "overlays/LodBorderLine.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& LodBorderLine::StaticType() {
  static const engine::TypeInfo type("LodBorderLine", &LodBase::StaticType(),
                                     [] { return std::make_unique<LodBorderLine>(); });
  return type;
}

}  // namespace orvessa
