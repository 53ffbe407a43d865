#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Rect.h"

namespace engine::ui {

class RectTransform;

// Clips the interface graphics below its object to its rectangle. Headless nothing is drawn, so
// the mask only answers what it would clip to: its rectangle in its own local space, the
// origin at its pivot (the rectangle of the rect transform on its object; empty without one).
class RectMask2D : public Behaviour {
  ENGINE_COMPONENT(RectMask2D)

 public:
  RectTransform* GetRectTransform() const;
  Rect GetClipRect() const;
};

}  // namespace engine::ui
