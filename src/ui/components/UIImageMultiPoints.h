#pragma once

#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/ui/Image.h"

namespace orvessa {

// An image drawn through a list of 2D points in its rectangle's space (a route on the minimap).
class UIImageMultiPoints : public engine::ui::Image {
  ENGINE_COMPONENT(UIImageMultiPoints)

 public:
  // Replaces the point list and marks the image for redraw.
  void SetPoints(const std::vector<engine::Vector2>& list);

  std::vector<engine::Vector2> points;
};

}  // namespace orvessa
