/*
 * Decides at the start of each drag whether the view or its ancestors own it, and keeps that
 * decision in `routeToParent` until the drag ends. Steps and end follow the stored flag without
 * looking at the direction again, so one drag is never split between two receivers. The press
 * comes before any decision and therefore goes to both.
 */
#include "ui/components/UINestedScroll.h"

#include <cmath>
#include <memory>

#include "platform/ui/ExecuteAncestors.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

const engine::TypeInfo& UINestedScroll::StaticType() {
  static const engine::TypeInfo type("UINestedScroll", &engine::ui::ScrollRect::StaticType(),
                                     [] { return std::make_unique<UINestedScroll>(); });
  return type;
}

void UINestedScroll::OnInitializePotentialDrag(engine::ui::PointerEventData& data) {
  engine::ui::ExecuteAncestors(
      GetSceneObject(), engine::ui::kInitializePotentialDrag,
      [&data](engine::ui::PointerHandler& h) { h.OnInitializePotentialDrag(data); });
  ScrollRect::OnInitializePotentialDrag(data);
}

void UINestedScroll::OnBeginDrag(engine::ui::PointerEventData& data) {
  const float across = std::abs(data.delta.x);
  const float along = std::abs(data.delta.y);
  // Only the dominant axis of the first delta counts. With horizontal scrolling off, a delta of
  // (8, 3) goes to the ancestors and (3, 8) stays here. Both comparisons are strict, so a tie such
  // as (5, 5) stays with the view.
  routeToParent = (!GetHorizontal() && across > along) || (!GetVertical() && across < along);
  if (routeToParent) {
    engine::ui::ExecuteAncestors(GetSceneObject(), engine::ui::kBeginDrag,
                                 [&data](engine::ui::PointerHandler& h) { h.OnBeginDrag(data); });
  } else {
    ScrollRect::OnBeginDrag(data);
  }
}

void UINestedScroll::OnDrag(engine::ui::PointerEventData& data) {
  if (routeToParent) {
    engine::ui::ExecuteAncestors(GetSceneObject(), engine::ui::kDrag,
                                 [&data](engine::ui::PointerHandler& h) { h.OnDrag(data); });
  } else {
    ScrollRect::OnDrag(data);
  }
}

void UINestedScroll::OnEndDrag(engine::ui::PointerEventData& data) {
  if (routeToParent) {
    engine::ui::ExecuteAncestors(GetSceneObject(), engine::ui::kEndDrag,
                                 [&data](engine::ui::PointerHandler& h) { h.OnEndDrag(data); });
  } else {
    ScrollRect::OnEndDrag(data);
  }
  // Cleared last, because the branch above still needs it to route the end.
  routeToParent = false;
}

}  // namespace orvessa
