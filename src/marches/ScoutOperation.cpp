#include <memory>

#include "marches/MapBiologyOperation.h"

namespace orvessa {

// The scouts' mover behaves as the creatures' one; its own type lets scout templates name it.
const engine::TypeInfo& ScoutOperation::StaticType() {
  static const engine::TypeInfo type("ScoutOperation", &MapBiologyOperation::StaticType(),
                                     [] { return std::make_unique<ScoutOperation>(); });
  return type;
}

void ScoutOperation::IsSetCollider(bool b) {
  MapBiologyOperation::IsSetCollider(b);
}

void ScoutOperation::OnWake() {
  MapBiologyOperation::OnWake();
}

void ScoutOperation::OnTick() {
  MapBiologyOperation::OnTick();
}

}  // namespace orvessa
