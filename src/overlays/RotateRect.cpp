/*
 * Builds both corner sets from a centre and a size, then answers overlap and containment from the
 * turned-frame corners alone.
 */
#include "overlays/RotateRect.h"

namespace orvessa {

RotateRect::RotateRect(engine::Vector2 pos, engine::Vector2 size) {
  UpdateRect(pos, size);
}

void RotateRect::UpdateRect(engine::Vector2 pos, engine::Vector2 size) {
  constexpr float k = sin45;
  const float a = k * (size.y * 0.5f);
  const float b = k * (size.x * 0.5f);
  m_world_corners[0] = {pos.x + a - b, pos.y + a + b};
  m_world_corners[1] = {pos.x + a + b, pos.y + a - b};
  m_world_corners[2] = {pos.x - a + b, pos.y - a - b};
  m_world_corners[3] = {pos.x - a - b, pos.y - a + b};
  for (size_t i = 0; i < m_world_corners.size(); ++i) {
    const engine::Vector2& w = m_world_corners[i];
    // The turned frame's x axis carries the depth and its y axis the width: size (2, 4) at the
    // origin gives a = 1.41442, b = 0.70721, corner 0 at (0.70721, 2.12163) on the ground and
    // about (2.0006, 1.0003) here.
    m_local_corners[i] = {k * (w.x + w.y), k * (w.y - w.x)};
  }
}

bool RotateRect::Overlaps(const RotateRect& other) const {
  if (Right() < other.Left() || other.Right() < Left()) return false;
  if (Top() < other.Bottom() || other.Top() < Bottom()) return false;
  return true;
}

bool RotateRect::Contains(const RotateRect& other) const {
  for (const engine::Vector2& c : other.m_local_corners) {
    if (c.x < Left() || c.x > Right() || c.y < Bottom() || c.y > Top()) return false;
  }
  return true;
}

}  // namespace orvessa
