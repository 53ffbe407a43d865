#pragma once

#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

// Draws a line through its positions, its colour blending from the start colour to the end
// colour. Headless it only holds the positions and the colours, and, as a Renderer, the
// material it would draw with. A new line has two positions, both at the origin, and is white
// at both ends. Scene fields, besides the renderer's: "positions" (a list of points; the count
// follows the list), "startColor" and "endColor" (white when left out).
class LineRenderer : public Renderer {
  ENGINE_COMPONENT(LineRenderer)

 public:
  int GetPositionCount() const { return static_cast<int>(positions_.size()); }
  // New positions are at the origin; a count below 0 is refused with an error line.
  void SetPositionCount(int count);

  // An index outside 0 to count - 1 is refused with an error line (and reads the origin).
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;

  const std::vector<Vector3>& GetPositions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

  const Color& GetStartColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  const Color& GetEndColor() const { return endColor_; }
  void SetEndColor(Color color) { endColor_ = color; }

 private:
  bool IndexFits(int index, const char* operation) const;

  std::vector<Vector3> positions_ = std::vector<Vector3>(2);
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
};

}  // namespace engine
