/*
 * Gives UIContainer its runtime type record, with engine::Behaviour as the parent and a factory
 * for new instances.
 */
#include "ui/window/UIContainer.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& UIContainer::StaticType() {
  static const engine::TypeInfo type("UIContainer", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<UIContainer>(); });
  return type;
}

}  // namespace orvessa
