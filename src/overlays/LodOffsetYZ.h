#pragma once

#include "camera/ZoomCurveType.h"
#include "overlays/LodBase.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

// A zoom-driven lift: at every change of the sight distance its object's local y and z follow
// two zoom curves. Template fields "_curveOffsetY", "_curveOffsetZ" (None: that axis is kept)
// and "offsetRate". Main thread only.
class LodOffsetYZ : public LodBase {
  ENGINE_COMPONENT(LodOffsetYZ)

 public:
  ZoomCurveType _curveOffsetY = ZoomCurveType::None;
  ZoomCurveType _curveOffsetZ = ZoomCurveType::None;
  float offsetRate = 1.0f;

  // With a zoom-level manager: the local position keeps x and takes y = the Y curve's value ×
  // offsetRate and z = the Z curve's value × offsetRate (1 without such a curve); an axis whose
  // curve is None keeps its value, and with both None nothing is written. With a zoom-level
  // manager but no curve registry nothing changes, with an error line.
  void UpdateLod() override;
  // Index 2 replaces the Z curve, any other index the Y curve; nothing is re-applied until the
  // next distance change. A number that is no curve type is refused with a warning line.
  void ChangeCurve(ZoomCurveType newCurve, int index);

 protected:
  void OnWake() override;

 private:
  engine::Ref<engine::Transform> trans;
};

}  // namespace orvessa
