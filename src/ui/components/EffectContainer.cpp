#include "ui/components/EffectContainer.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& EffectContainer::StaticType() {
  static const engine::TypeInfo type("EffectContainer", &PrefabContainer::StaticType(),
                                     [] { return std::make_unique<EffectContainer>(); });
  return type;
}

}  // namespace orvessa
