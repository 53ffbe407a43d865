#include "overlays/SelfBillboardComp.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& SelfBillboardComp::StaticType() {
  static const engine::TypeInfo type("SelfBillboardComp", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SelfBillboardComp>(); });
  return type;
}

// ---- (helper "boss") ----------------------------------------------------------------------
void SelfBillboardComp::Reset() {}
// ---- end (helper "boss") ------------------------------------------------------------------

}  // namespace orvessa
