#include "ui/components/StateObjectComp.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& StateObjectComp::StaticType() {
  static const engine::TypeInfo type("StateObjectComp", &StateChangeBaseComp::StaticType(),
                                     [] { return std::make_unique<StateObjectComp>(); });
  return type;
}

void StateObjectComp::ChangeState(int32_t /*state*/) {}

}  // namespace orvessa
