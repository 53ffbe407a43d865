#include "ui/components/StateChangeBaseComp.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& StateChangeBaseComp::StaticType() {
  static const engine::TypeInfo type("StateChangeBaseComp", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<StateChangeBaseComp>(); });
  return type;
}

void StateChangeBaseComp::ChangeState(int32_t /*state*/) {}

}  // namespace orvessa
