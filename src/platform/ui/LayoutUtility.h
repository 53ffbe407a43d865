#pragma once

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

// The sizes an element offers to the layout group above it, along one axis:
//   - from its first enabled layout group (what its children need), else the largest preferred
//     size of its enabled graphics (a text's, an image's, or that of a graphic that is an
//     ILayoutElement; their minimum and flexible sizes are 0);
//   - then every enabled layout element that does not ignore layout overrides each value it
//     sets (0 or above);
//   - the preferred size is never below the minimum.
// A text's preferred height is measured at its rectangle's current width, which is why a
// rebuild settles every width before any height.
class LayoutUtility {
 public:
  // All three at once (one walk of the children).
  static LayoutSizes GetLayoutSizes(const RectTransform& rect, RectTransform::Axis axis);
  static float GetMinSize(const RectTransform& rect, RectTransform::Axis axis);
  static float GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis);
  static float GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis);
  // Whether an enabled layout element on the object asks to be left out of its parent's group.
  static bool IsIgnoringLayout(const RectTransform& rect);
};

}  // namespace engine::ui
