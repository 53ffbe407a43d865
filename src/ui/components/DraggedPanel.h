#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

// A grip that lets the player drag its panel (the grip's parent) inside the area the panel sits
// in (the panel's parent), the panel's rectangle kept inside the area's.
class DraggedPanel : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(DraggedPanel)

 public:
  // Keep the panel's rectangle inside the area's.
  bool enableClamp = true;
  // Where the drag began: the pointer in the area's local space, and the panel's position.
  engine::Vector2 originalLocalPointerPosition;
  engine::Vector3 originalPanelLocalPosition;
  // The panel (the grip's parent) and the area it moves in (the panel's parent).
  engine::Ref<engine::ui::RectTransform> panelRectTransform;
  engine::Ref<engine::ui::RectTransform> parentRectTransform;

  unsigned HandledPointerEvents() const override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;

 protected:
  void OnWake() override;

 private:
  void ClampToWindow();
};

}  // namespace orvessa
