#pragma once

#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The base of the skill area shapes: an anchor point and a forward direction on the ground,
// with the operations every shape answers. The base itself covers nothing; the shapes below
// derive from it and only the derived shapes are made.
class ShapeBase {
 public:
  virtual ~ShapeBase() = default;

  // The anchor the shape was placed at.
  engine::Vector3 _origin;
  // The direction the shape opens or extends towards.
  engine::Vector3 _forward{0.0f, 0.0f, 1.0f};

  // The indicator template that draws the shape; "" here.
  virtual std::string GetPerfabName() const;
  // "Base" here.
  virtual std::string GetShapeType() const;
  // The shape's characteristic parameter; 1 here.
  virtual float GetParam1() const;
  // Places the shape from an anchor and a forward direction; here both are stored as they are.
  virtual void SetDirect(const engine::Vector3& anchor, const engine::Vector3& forward,
                         bool pivotIsCenter);
  // Whether the point lies inside the shape (borders included); false here.
  virtual bool CheckInRange(const engine::Vector3& point) const;
  // The scale for the shape's indicator template; (1, 1) here.
  virtual engine::Vector2 GetScaleSize() const;
  // Whether the indicator turns with the forward direction; false here.
  virtual bool IsNeedRotate() const;
  // The middle of the shape; the anchor here.
  virtual engine::Vector3 GetCenter() const;

 protected:
  ShapeBase() = default;
  ShapeBase(const ShapeBase&) = default;
  ShapeBase& operator=(const ShapeBase&) = default;
  ShapeBase(ShapeBase&&) = default;
  ShapeBase& operator=(ShapeBase&&) = default;
};

}  // namespace orvessa
