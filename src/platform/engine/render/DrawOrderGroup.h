#pragma once

#include "platform/engine/core/Component.h"

namespace engine {

class Renderer;

// Makes its object and everything below it draw as one piece: against renderers outside the
// group the whole hierarchy sorts by the group's order, whatever orders its own renderers
// carry (those only sort the group's parts among themselves). Groups inside a group are parts
// of the outer one. Scene field "sortingOrder" (0 when left out).
class DrawOrderGroup : public Component {
  ENGINE_COMPONENT(DrawOrderGroup)

 public:
  int GetSortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The outermost group holding the renderer's object (on it or on a parent), or none.
  static DrawOrderGroup* Enclosing(const Renderer& renderer);
  // The order the renderer sorts at against renderers of other hierarchies: its outermost
  // group's order, else its own.
  static int SortingOrderOf(const Renderer& renderer);

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine
