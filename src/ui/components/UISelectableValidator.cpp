/*
 * Registers the type with `Selectable` as its base and gives the click handler an empty body, so a
 * received click has no effect here.
 */
#include "ui/components/UISelectableValidator.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& UISelectableValidator::StaticType() {
  static const engine::TypeInfo type("UISelectableValidator", &engine::ui::Selectable::StaticType(),
                                     [] { return std::make_unique<UISelectableValidator>(); });
  return type;
}

void UISelectableValidator::OnPointerClick(engine::ui::PointerEventData& /*data*/) {}

}  // namespace orvessa
