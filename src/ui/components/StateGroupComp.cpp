#include "ui/components/StateGroupComp.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& StateGroupComp::StaticType() {
  static const engine::TypeInfo type("StateGroupComp", &StateChangeBaseComp::StaticType(),
                                     [] { return std::make_unique<StateGroupComp>(); });
  return type;
}

void StateGroupComp::ChangeState(int32_t /*state*/) {}

}  // namespace orvessa
