#include "camera/CameraMoveXY.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& CameraMoveXY::StaticType() {
  static const engine::TypeInfo type("CameraMoveXY", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<CameraMoveXY>(); });
  return type;
}

}  // namespace orvessa
