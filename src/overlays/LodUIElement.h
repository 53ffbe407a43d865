#pragma once

#include "camera/ZoomCurveType.h"
#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// An interface element placed by a zoom curve. Here: its curve type and the switch of it that
// the toolkit drives.
class LodUIElement : public engine::Behaviour {
  ENGINE_COMPONENT(LodUIElement)

 public:
  // Scene field: the zoom curve the element follows.
  ZoomCurveType _curveType = ZoomCurveType::None;

  // Replaces the curve type. A number that is no curve type is refused with a warning line and
  // nothing changes.
  void ChangeCurve(ZoomCurveType newCurve);
};

}  // namespace orvessa
