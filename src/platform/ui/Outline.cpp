/*
 * Registers Outline as a type derived from Shadow, with a factory and no added fields.
 */
#include "platform/ui/Outline.h"

#include <memory>

namespace engine::ui {

const TypeInfo& Outline::StaticType() {
  static const TypeInfo type("Outline", &Shadow::StaticType(),
                             [] { return std::make_unique<Outline>(); });
  return type;
}

}  // namespace engine::ui
