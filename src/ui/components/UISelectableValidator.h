#pragma once

#include "platform/ui/Selectable.h"

namespace orvessa {

// A selectable that takes pointer clicks on its area and does nothing with them, so that the
// clicks stop there.
class UISelectableValidator : public engine::ui::Selectable {
  ENGINE_COMPONENT(UISelectableValidator)

 public:
  unsigned HandledPointerEvents() const override {
    return Selectable::HandledPointerEvents() | engine::ui::kPointerClick;
  }
  void OnPointerClick(engine::ui::PointerEventData& data) override;
};

}  // namespace orvessa
