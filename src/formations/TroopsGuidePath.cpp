#include "formations/TroopsGuidePath.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& TroopsGuidePath::StaticType() {
  static const engine::TypeInfo type("TroopsGuidePath", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TroopsGuidePath>(); });
  return type;
}

void TroopsGuidePath::OnLodChanged(int32_t /*oldLv*/, int32_t newLv) {
  m_currLod = newLv;
}

}  // namespace orvessa
