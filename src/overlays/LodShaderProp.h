#pragma once

#include <string>

#include "camera/ZoomCurveType.h"
#include "overlays/LodBase.h"

namespace orvessa {

// A zoom-driven shader global: at every change of the sight distance the global shader float
// named `_propName` takes the value of its zoom curve. Template fields "_curveType" and
// "_propName" ("_IconSetScale" unless set). Main thread only.
class LodShaderProp : public LodBase {
  ENGINE_COMPONENT(LodShaderProp)

 public:
  ZoomCurveType _curveType = ZoomCurveType::AllUIScaleCurve;
  std::string _propName = "_IconSetScale";

  // Writes the curve's value (1 without a zoom-level manager or without such a curve); nothing
  // with an empty name, and nothing, with an error line, when a zoom-level manager lives without
  // a curve registry.
  void UpdateLod() override;
  // Switches to another zoom curve, any number; applied from the next distance change.
  void ResetCurveType(ZoomCurveType curve) { _curveType = curve; }
};

}  // namespace orvessa
