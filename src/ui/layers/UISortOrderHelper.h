#pragma once

#include <cstdint>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// One part of a window kept at a fixed distance above the window canvas's order.
struct ORVESSA_SCRIPT_TABLE ReorderDefine {
  // True: the target is ordered through a canvas of its own; false: through its renderers.
  bool _useCanvas = false;
  engine::Ref<engine::SceneObject> _target;
  // Added to the window canvas's order.
  int32_t _offsetOrder = 0;
};

// Keeps a window's inner canvases and renderers in order above the window's own canvas: each
// target's order is the canvas's order plus its offset. Offsets of 1 to 3 stay below the next
// stacked window, four orders up. It applies the offsets whenever it is enabled; the window
// stack applies them again each time it gives the window an order. Template field "_targets":
// a list of {"_useCanvas": bool, "_target": <reference>, "_offsetOrder": int}.
class UISortOrderHelper : public engine::Behaviour {
  ENGINE_COMPONENT(UISortOrderHelper)

 public:
  // Takes the canvas on its own object, else the nearest one above it (nothing without one),
  // and orders the targets in list order. The first entry without a target ends the pass.
  void Refresh();
  // Gives the target a canvas (adding one when it has none) that sorts on its own at `order`.
  void SetTargetOrder(engine::SceneObject* target, int32_t order);
  // Sets the order of the target's renderer, if any, and of every renderer below it, inactive
  // ones included.
  void SetEachChildOrder(engine::SceneObject* target, int32_t order);
  // Moves every target and all its descendants to the layer; the first entry without a target
  // ends the pass.
  void SetChildrenLayer(int32_t layer);

  std::vector<ReorderDefine> _targets;

 protected:
  void OnEnable() override;
};

}  // namespace orvessa
