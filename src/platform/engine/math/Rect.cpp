/*
 * Tests points and overlaps and maps coordinates for rectangles whose stored edges may run
 * backwards. Containment mirrors its comparisons per axis, overlap sorts copies of both rectangles
 * first, and the two mappings interpolate between the edges as stored.
 */
#include "platform/engine/math/Rect.h"

namespace engine {

namespace {

// The same rectangle with a non-negative width and height.
Rect Ordered(const Rect& rect) {
  Rect result = rect;
  if (result.width < 0.0f) {
    // The corner must move while width is still negative: x 5, width -3 becomes x 2, width 3.
    result.x += result.width;
    result.width = -result.width;
  }
  if (result.height < 0.0f) {
    result.y += result.height;
    result.height = -result.height;
  }
  return result;
}

}  // namespace

bool Rect::Contains(const Vector3& point, bool allowInverse) const {
  const Vector2 flat(point.x, point.y);
  if (!allowInverse) return Contains(flat);
  // An inverted axis keeps its stored min edge inclusive and its max edge exclusive.
  const bool insideX =
      width < 0.0f ? (flat.x <= XMin() && flat.x > XMax()) : (flat.x >= XMin() && flat.x < XMax());
  // With y 5 and height -3, a point at y 5 is inside and one at y 2 is not.
  const bool insideY =
      height < 0.0f ? (flat.y <= YMin() && flat.y > YMax()) : (flat.y >= YMin() && flat.y < YMax());
  return insideX && insideY;
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
  const Rect a = allowInverse ? Ordered(*this) : *this;
  const Rect b = allowInverse ? Ordered(other) : other;
  return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
}

Vector2 Rect::NormalizedToPoint(const Rect& rectangle, const Vector2& normalizedRectCoordinates) {
  // With x 10 and width 20, coordinate 0.25 gives 15; PointToNormalized maps 15 back to 0.25.
  return {Mathf::Lerp(rectangle.XMin(), rectangle.XMax(), normalizedRectCoordinates.x),
          Mathf::Lerp(rectangle.YMin(), rectangle.YMax(), normalizedRectCoordinates.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rectangle, const Vector2& point) {
  return {Mathf::InverseLerp(rectangle.XMin(), rectangle.XMax(), point.x),
          Mathf::InverseLerp(rectangle.YMin(), rectangle.YMax(), point.y)};
}

}  // namespace engine
