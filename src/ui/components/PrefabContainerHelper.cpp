#include "ui/components/PrefabContainerHelper.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& PrefabContainerHelper::StaticType() {
  static const engine::TypeInfo type("PrefabContainerHelper", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PrefabContainerHelper>(); });
  return type;
}

}  // namespace orvessa
