#pragma once

#include "platform/engine/math/Vector2.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// A component that decides whether a screen point that lies on its graphic's rectangle really
// hits it: the event system's ray cast skips a graphic when a filter on its object says no.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) = 0;
};

}  // namespace engine::ui
