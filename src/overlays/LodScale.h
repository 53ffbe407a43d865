#pragma once

#include "camera/ZoomCurveType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// A zoom-driven scale: the object's scale is its base scale times the value of its zoom curve
// (scene field "curveType") at the current sight distance. The base scale is the local scale the
// object had when the component woke; a scale that someone else set since the last application
// (the toolkit's ResetLodScale) becomes the new base.
class LodScale : public engine::Behaviour {
  ENGINE_COMPONENT(LodScale)

 public:
  // Re-applies the zoom-curve scale at once. Without a zoom-curve registry the scale stays as
  // it is (an error line says why).
  virtual void UpdateLod();
  // Switches to another zoom curve; the scale follows it at the next UpdateLod.
  void ResetCurveType(ZoomCurveType type) { curveType = type; }

 protected:
  void OnWake() override;

 private:
  ZoomCurveType curveType = ZoomCurveType::AllUIScaleCurve;
  engine::Vector3 baseScale;
  engine::Vector3 appliedScale;
};

}  // namespace orvessa
