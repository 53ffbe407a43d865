#include "overlays/LodHideOverCity.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& LodHideOverCity::StaticType() {
  static const engine::TypeInfo type("LodHideOverCity", &LodBase::StaticType(),
                                     [] { return std::make_unique<LodHideOverCity>(); });
  return type;
}

}  // namespace orvessa
