#include "ui/components/StateMaterialComp.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& StateMaterialComp::StaticType() {
  static const engine::TypeInfo type("StateMaterialComp", &StateChangeBaseComp::StaticType(),
                                     [] { return std::make_unique<StateMaterialComp>(); });
  return type;
}

void StateMaterialComp::ChangeState(int32_t /*state*/) {}

}  // namespace orvessa
