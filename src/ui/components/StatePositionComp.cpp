#include "ui/components/StatePositionComp.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& StatePositionComp::StaticType() {
  static const engine::TypeInfo type("StatePositionComp", &StateChangeBaseComp::StaticType(),
                                     [] { return std::make_unique<StatePositionComp>(); });
  return type;
}

void StatePositionComp::ChangeState(int32_t /*state*/) {}

}  // namespace orvessa
