#pragma once

#include "camera/ZoomCurveType.h"
#include "overlays/LodBase.h"

namespace orvessa {

// A zoom-driven scale: at every change of the sight distance the object's uniform local scale
// becomes the value of its zoom curve × `_scaleRate`. Template fields "_curveType" and
// "_scaleRate". Main thread only.
class LodScale : public LodBase {
  ENGINE_COMPONENT(LodScale)

 public:
  ZoomCurveType _curveType = ZoomCurveType::AllUIScaleCurve;
  float _scaleRate = 1.0f;

  // Applies the scale now: the curve's value (1 without a zoom-level manager or without such a
  // curve) × `_scaleRate`. With a zoom-level manager but no curve registry the scale stays, with
  // an error line.
  void UpdateLod() override;
  // Switches to another zoom curve, any number; the scale follows it from the next UpdateLod.
  void ResetCurveType(ZoomCurveType curve) { _curveType = curve; }
};

}  // namespace orvessa
