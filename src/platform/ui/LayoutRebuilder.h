#pragma once

namespace engine::ui {

class RectTransform;

// Lays out a tree of interface elements at once: every width first, then every height (a
// text's height depends on its width). Along each axis it walks from the given rectangle down
// through the active objects, and on each object applies its enabled size fitter to the
// object's own rectangle, then its first enabled layout group to the children. The result is
// in the rect transforms right away; nothing is drawn. Root canvases run it over their tree in
// their late tick.
class LayoutRebuilder {
 public:
  // None is refused with a log line.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine::ui
