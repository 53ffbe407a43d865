/*
 * Sends pointer clicks and submits through one method, which tests interactability at the moment
 * of the call before it invokes the event, so direct callers obey the same check.
 */
#include "platform/ui/Button.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

const TypeInfo& Button::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Button", &Selectable::StaticType(), [] { return std::make_unique<Button>(); });
    info.AddField(MakeField("onClick", &Button::onClick_));
    return info;
  }();
  return type;
}

void Button::Press() {
  if (!IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
  Press();
}

void Button::OnSubmit() {
  Press();
}

}  // namespace engine::ui
