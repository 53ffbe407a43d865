#pragma once

#include <string>

#include "battle/ShapeBase.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The skill area shapes. Each knows the indicator template that draws it (its `PerbaName`),
// tests ground points with borders included, and gives the scale of that template. The circle
// and the sector measure the full 3D distance and angle from the anchor.

// A circle of `_radius` around the anchor; its indicator is scaled to the diameter.
class ShapeCircle : public ShapeBase {
 public:
  static inline std::string PerbaName = "Effect/IndicatorCircle";

  explicit ShapeCircle(float radius);

  float _radius = 1.0f;

  std::string GetPerfabName() const override;
  std::string GetShapeType() const override;
  bool CheckInRange(const engine::Vector3& point) const override;
  engine::Vector2 GetScaleSize() const override;
};

// A sector of `_radius` opening `_sectorAngle` degrees around the forward direction; its
// indicator turns with the forward direction.
class ShapeSector : public ShapeBase {
 public:
  static inline std::string PerbaName = "Effect/IndicatorSector";

  ShapeSector(float radius, float sectorAngle);

  float _radius = 1.0f;
  float _sectorAngle = 360.0f;

  std::string GetPerfabName() const override;
  std::string GetShapeType() const override;
  // The sector angle.
  float GetParam1() const override;
  bool CheckInRange(const engine::Vector3& point) const override;
  engine::Vector2 GetScaleSize() const override;
  bool IsNeedRotate() const override;
};

// A rectangle `_width` across the forward direction and `_depth` along it; its indicator turns
// with the forward direction.
class ShapeRect : public ShapeBase {
 public:
  static inline std::string PerbaName = "Effect/IndicatorRect";

  ShapeRect(float width, float depth);

  float _width = 1.0f;
  float _depth = 1.0f;
  // The rectangle's middle in the world, as SetDirect placed it.
  engine::Vector3 _worldCenter;
  // The direction SetDirect was given.
  engine::Vector3 _dir{0.0f, 0.0f, 1.0f};

  std::string GetPerfabName() const override;
  std::string GetShapeType() const override;
  // Half the width.
  float GetParam1() const override;
  // The middle is the anchor when the pivot is the centre, else half the depth ahead of it
  // (the anchor is then the middle of the rear edge); it becomes the shape's anchor too.
  void SetDirect(const engine::Vector3& anchor, const engine::Vector3& forward,
                 bool pivotIsCenter) override;
  bool CheckInRange(const engine::Vector3& point) const override;
  engine::Vector2 GetScaleSize() const override;
  bool IsNeedRotate() const override;
};

// A point: the ground square of 1 × 1 around the anchor, whatever the height.
class ShapePoint : public ShapeBase {
 public:
  static inline std::string PerbaName = "Effect/IndicatorRect";

  ShapePoint() = default;

  std::string GetPerfabName() const override;
  std::string GetShapeType() const override;
  // Only the anchor is stored; the forward direction stays as it was.
  void SetDirect(const engine::Vector3& anchor, const engine::Vector3& forward,
                 bool pivotIsCenter) override;
  bool CheckInRange(const engine::Vector3& point) const override;
};

}  // namespace orvessa
