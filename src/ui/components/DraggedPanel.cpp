/*
 * Moves a panel with the pointer while its grip is dragged. Waking finds the panel and its
 * surrounding area from the grip's place in the hierarchy, a press records the starting positions,
 * and each drag event places the panel from that record. Clamping, when enabled, then corrects the
 * position just set. Without both rectangles the handlers do nothing.
 */
#include "ui/components/DraggedPanel.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

// Accepts null so that OnWake can pass a missing parent straight in.
engine::ui::RectTransform* RectOf(engine::Transform* transform) {
  return transform ? transform->GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

const engine::TypeInfo& DraggedPanel::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DraggedPanel", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DraggedPanel>(); });
    info.AddField(engine::MakeField("enableClamp", &DraggedPanel::enableClamp));
    return info;
  }();
  return type;
}

// Looked up once, on waking: moving the grip under another parent later does not change which
// panel is dragged.
void DraggedPanel::OnWake() {
  engine::Transform* panel = GetTransform()->GetParent();
  panelRectTransform = RectOf(panel);
  parentRectTransform = panel ? RectOf(panel->GetParent()) : nullptr;
}

unsigned DraggedPanel::HandledPointerEvents() const {
  return engine::ui::kPointerDown | engine::ui::kDrag;
}

void DraggedPanel::OnPointerDown(engine::ui::PointerEventData& data) {
  engine::ui::RectTransform* panel = panelRectTransform.Get();
  engine::ui::RectTransform* area = parentRectTransform.Get();
  if (!panel || !area) return;
  // Taken at the press and left alone during the drag, since every drag event measures from it.
  originalPanelLocalPosition = panel->GetTransform()->LocalPosition();
  if (const auto local = area->ScreenPointToLocalPoint(data.position, data.pressEventCamera)) {
    originalLocalPointerPosition = *local;
  }
}

void DraggedPanel::OnDrag(engine::ui::PointerEventData& data) {
  engine::ui::RectTransform* panel = panelRectTransform.Get();
  engine::ui::RectTransform* area = parentRectTransform.Get();
  if (!panel || !area) return;
  // The pointer is converted into the area's space, not the panel's, because the panel itself
  // moves during the drag.
  if (const auto local = area->ScreenPointToLocalPoint(data.position, data.pressEventCamera)) {
    // The offset is the whole movement since the press, not since the last event, so clamping adds
    // up no drift. With the pointer pressed at (10, 20) and now at (40, 15), a panel that began at
    // (100, 50) goes to (130, 45); its z is kept.
    const engine::Vector2 offset = *local - originalLocalPointerPosition;
    panel->GetTransform()->SetLocalPosition(originalPanelLocalPosition +
                                            engine::Vector3{offset.x, offset.y, 0.0f});
  }
  if (enableClamp) ClampToWindow();
}

// Uses both rectangles without checking them, so the caller must have done so, as OnDrag does.
void DraggedPanel::ClampToWindow() {
  engine::ui::RectTransform* panel = panelRectTransform.Get();
  engine::ui::RectTransform* area = parentRectTransform.Get();
  const engine::Rect areaRect = area->GetRect();
  const engine::Rect panelRect = panel->GetRect();
  engine::Vector3 position = panel->GetTransform()->LocalPosition();
  // These are the limits of the panel's position, not of its edges. If the area spans -400 to 400
  // in x and the panel -100 to 100 about its pivot, x may run from -300 to 300.
  const engine::Vector2 low = areaRect.Min() - panelRect.Min();
  const engine::Vector2 high = areaRect.Max() - panelRect.Max();
  position.x = engine::Mathf::Clamp(position.x, low.x, high.x);
  position.y = engine::Mathf::Clamp(position.y, low.y, high.y);
  panel->GetTransform()->SetLocalPosition(position);
}

}  // namespace orvessa
