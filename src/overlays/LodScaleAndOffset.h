#pragma once

#include "camera/ZoomCurveType.h"
#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A zoom-driven component that scales its object and moves it up or back by two zoom curves.
// Here: its two curve types and the switch between them that the toolkit drives.
class LodScaleAndOffset : public engine::Behaviour {
  ENGINE_COMPONENT(LodScaleAndOffset)

 public:
  // Scene fields: the curve of the scale and the curve of the offset (None: not applied).
  ZoomCurveType _curveScale = ZoomCurveType::None;
  ZoomCurveType _curveOffset = ZoomCurveType::None;

  // Index 2 replaces the offset curve type, any other index the scale curve type. A number
  // that is no curve type is refused with a warning line and nothing changes.
  void ChangeCurve(ZoomCurveType newCurve, int index);
};

}  // namespace orvessa
