#pragma once

#include "platform/ui/ScrollRect.h"

namespace orvessa {

// A scroll view that hands a drag across its own scrolling direction to its ancestors, so that
// a vertical list can sit in a horizontal pager and the reverse: a drag that begins mostly
// horizontal on a view that does not scroll horizontally (or mostly vertical on one that does
// not scroll vertically) goes, with its steps and its end, to every drag handler on every
// ancestor instead of the view. A press (the initialise-potential-drag event) goes to every
// ancestor's handler of it first, then stops the view's own glide as a scroll view does.
class UINestedScroll : public engine::ui::ScrollRect {
  ENGINE_COMPONENT(UINestedScroll)

 public:
  void OnInitializePotentialDrag(engine::ui::PointerEventData& data) override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 private:
  // The current drag belongs to the ancestors.
  bool routeToParent = false;
};

}  // namespace orvessa
