#pragma once

#include "camera/ZoomCurveType.h"
#include "overlays/LodBase.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

class SelfBillboardComp;

// A zoom-driven head-up element: at every change of the sight distance it scales its object by
// one zoom curve and lifts it (or moves it back) by another. Template fields "_curveScale",
// "_curveOffset" (None: that part is not applied), "offsetYAsix", "scaleRate", "offsetRate". An
// object that carries a SelfBillboardComp gets the offset through it while it is enabled, since
// the billboard places the object itself each frame. Main thread only.
class LodScaleAndOffset : public LodBase {
  ENGINE_COMPONENT(LodScaleAndOffset)

 public:
  ZoomCurveType _curveScale = ZoomCurveType::None;
  ZoomCurveType _curveOffset = ZoomCurveType::None;
  // The offset goes to y (true) or to z (false).
  bool offsetYAsix = false;
  float scaleRate = 1.0f;
  float offsetRate = 1.0f;

  // With a zoom-level manager: the uniform local scale = the scale curve's value × scaleRate;
  // then the offset v = the offset curve's value × offsetRate makes the local position (x, v, z)
  // with offsetYAsix, else (x, y, v) (curve values 1 without such a curve). Nothing without a
  // zoom-level manager; with one but no curve registry nothing either, with an error line.
  void UpdateLod() override;
  // Index 2 replaces the offset curve, any other index the scale curve; nothing is re-applied
  // until the next distance change. A number that is no curve type is refused with a warning
  // line and nothing changes.
  void ChangeCurve(ZoomCurveType newCurve, int index);

 protected:
  void OnWake() override;

 private:
  engine::Ref<engine::Transform> trans;
  engine::Ref<SelfBillboardComp> billboard;
};

}  // namespace orvessa
