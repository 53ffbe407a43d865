#include "ui/components/ItemContainer.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& ItemContainer::StaticType() {
  static const engine::TypeInfo type("ItemContainer", &PrefabContainer::StaticType(),
                                     [] { return std::make_unique<ItemContainer>(); });
  return type;
}

}  // namespace orvessa
