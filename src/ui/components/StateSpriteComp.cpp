#include "ui/components/StateSpriteComp.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& StateSpriteComp::StaticType() {
  static const engine::TypeInfo type("StateSpriteComp", &StateChangeBaseComp::StaticType(),
                                     [] { return std::make_unique<StateSpriteComp>(); });
  return type;
}

void StateSpriteComp::ChangeState(int32_t /*state*/) {}

}  // namespace orvessa
