#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// An axis-aligned 2D rectangle: position (x, y) of its minimum corner and its size. With y up
// that corner is the bottom-left one. A negative width or height is allowed (an "inverted"
// rectangle); XMin and friends then report the edges as stored, not sorted.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
      : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
  constexpr Rect(const Vector2& position, const Vector2& size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  // Edge setters move one edge and keep the opposite one in place (the size changes).
  constexpr void SetXMin(float value) {
    const float oldXMax = XMax();
    x = value;
    width = oldXMax - x;
  }
  constexpr void SetYMin(float value) {
    const float oldYMax = YMax();
    y = value;
    height = oldYMax - y;
  }
  constexpr void SetXMax(float value) { width = value - x; }
  constexpr void SetYMax(float value) { height = value - y; }

  constexpr Vector2 Position() const { return {x, y}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }

  // Min edges inclusive, max edges exclusive, so rectangles tiling a plane never both claim a
  // point on their shared edge. An inverted rectangle contains nothing.
  constexpr bool Contains(const Vector2& point) const {
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
  }
  // z is ignored. With allowInverse, a negative width or height counts as the same rectangle
  // with its edges swapped.
  bool Contains(const Vector3& point, bool allowInverse) const;
  // True when the interiors overlap (touching edges do not). With allowInverse, inverted
  // rectangles are first put in order.
  bool Overlaps(const Rect& other, bool allowInverse = false) const;

  // The point at normalized coordinates (0..1 on each axis, clamped) inside rectangle.
  static Vector2 NormalizedToPoint(const Rect& rectangle, const Vector2& normalizedRectCoordinates);
  // Where point lies inside rectangle, 0..1 on each axis (clamped).
  static Vector2 PointToNormalized(const Rect& rectangle, const Vector2& point);

  // Exact: rectangles are layout data set from literals, not results of long computations.
  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
  friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

}  // namespace engine
