/*
 * Decides whether a point lies in a skill area and how large the area's indicator is drawn. A
 * shape has to be placed with SetDirect before CheckInRange means anything, since the test
 * measures from the stored anchor and direction. The circle and the sector use the inherited
 * placement, while the rectangle and the point have their own.
 */
#include "battle/AreaShapes.h"

#include <cmath>

#include "battle/BattleUtil.h"

namespace orvessa {

// --- circle ---

ShapeCircle::ShapeCircle(float radius) : _radius(radius) {}

std::string ShapeCircle::GetPerfabName() const {
  return PerbaName;
}

std::string ShapeCircle::GetShapeType() const {
  return "Circle";
}

bool ShapeCircle::CheckInRange(const engine::Vector3& point) const {
  return engine::Vector3::Distance(_origin, point) <= _radius;
}

engine::Vector2 ShapeCircle::GetScaleSize() const {
  return {2.0f * _radius, 2.0f * _radius};
}

// --- sector ---

ShapeSector::ShapeSector(float radius, float sectorAngle)
    : _radius(radius), _sectorAngle(sectorAngle) {}

std::string ShapeSector::GetPerfabName() const {
  return PerbaName;
}

std::string ShapeSector::GetShapeType() const {
  return "Sector";
}

float ShapeSector::GetParam1() const {
  return _sectorAngle;
}

bool ShapeSector::CheckInRange(const engine::Vector3& point) const {
  if (engine::Vector3::Distance(_origin, point) > _radius) return false;
  // Half the opening lies on each side of the forward direction: a 90 degree sector accepts points
  // up to 45 degrees off it.
  return engine::Vector3::Angle(_forward, point - _origin) <= _sectorAngle * 0.5f;
}

engine::Vector2 ShapeSector::GetScaleSize() const {
  // The radius, not the diameter as for the circle: radius 3 gives 3 by 3 here and 6 by 6 there.
  return {_radius, _radius};
}

bool ShapeSector::IsNeedRotate() const {
  return true;
}

// --- rectangle ---

ShapeRect::ShapeRect(float width, float depth) : _width(width), _depth(depth) {}

std::string ShapeRect::GetPerfabName() const {
  return PerbaName;
}

std::string ShapeRect::GetShapeType() const {
  return "Rect";
}

float ShapeRect::GetParam1() const {
  return _width / 2.0f;
}

void ShapeRect::SetDirect(const engine::Vector3& anchor, const engine::Vector3& forward,
                          bool pivotIsCenter) {
  // `forward` must have length 1, as it is scaled directly: with depth 6, an anchor at z 0 and
  // forward (0, 0, 1) the middle lands at z 3.
  const engine::Vector3 center = pivotIsCenter ? anchor : anchor + forward * (_depth / 2.0f);
  _worldCenter = center;
  _origin = center;
  _dir = forward;
}

bool ShapeRect::CheckInRange(const engine::Vector3& point) const {
  // Reads _worldCenter and _dir, so writing _origin or _forward alone does not move the tested
  // area.
  return BattleUtil::CheckAABB(_worldCenter, _width, _depth, _dir, point);
}

engine::Vector2 ShapeRect::GetScaleSize() const {
  return {_width, _depth};
}

bool ShapeRect::IsNeedRotate() const {
  return true;
}

// --- point ---

std::string ShapePoint::GetPerfabName() const {
  return PerbaName;
}

std::string ShapePoint::GetShapeType() const {
  return "Point";
}

void ShapePoint::SetDirect(const engine::Vector3& anchor, const engine::Vector3& /*forward*/,
                           bool /*pivotIsCenter*/) {
  _origin = anchor;
}

bool ShapePoint::CheckInRange(const engine::Vector3& point) const {
  // With the anchor at x 10, a point at x 10.5 is inside and one at 10.6 is outside.
  return std::fabs(point.x - _origin.x) <= 0.5f && std::fabs(point.z - _origin.z) <= 0.5f;
}

}  // namespace orvessa
