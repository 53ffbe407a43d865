#pragma once

#include <array>

#include "platform/engine/math/Vector2.h"

namespace orvessa {

// A rectangle of the ground plane (x = ground x, y = ground z) turned by 45 degrees about the
// vertical axis, kept in two forms: its corners on the ground, and the same corners in a frame
// turned by the same angle, where the rectangle is axis-aligned and the declutter's tests are
// plain box comparisons. Plain value, rebuilt in place.
class RotateRect {
 public:
  // The sine (and cosine) of 45 degrees every corner is built with; deliberately 0.70721, not
  // the exact 0.7071068, so both corner sets of every footprint agree with one another.
  static constexpr float sin45 = 0.70721f;

  // On the ground: 0 top, 1 right, 2 bottom, 3 left of the turned rectangle.
  std::array<engine::Vector2, 4> m_world_corners{};
  // In the turned frame: 0 top-right, 1 bottom-right, 2 bottom-left, 3 top-left.
  std::array<engine::Vector2, 4> m_local_corners{};

  RotateRect() = default;
  // The rectangle of `size` (width along x, depth along y) centred on `pos`.
  RotateRect(engine::Vector2 pos, engine::Vector2 size);

  // Rebuilds both corner sets for a new centre and size.
  void UpdateRect(engine::Vector2 pos, engine::Vector2 size);
  // Whether the two boxes of the turned frame share a point; touching boxes do.
  bool Overlaps(const RotateRect& other) const;
  // Whether every corner of `other` lies in this box of the turned frame; edges count as inside.
  bool Contains(const RotateRect& other) const;

 private:
  float Left() const { return m_local_corners[2].x; }
  float Right() const { return m_local_corners[1].x; }
  float Bottom() const { return m_local_corners[2].y; }
  float Top() const { return m_local_corners[0].y; }
};

}  // namespace orvessa
