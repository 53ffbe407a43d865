#pragma once

#include <memory>

#include "overlays/LodBase.h"
#include "platform/engine/math/AnimationCurve.h"

namespace orvessa {

// A zoom-driven scale by a curve of its own: at every change of the sight distance the object's
// uniform local scale becomes `_curve` evaluated at the current sight distance. Template field
// "_curve" (a curve entry as in the zoom curve data file). Main thread only.
class LodScale2 : public LodBase {
  ENGINE_COMPONENT(LodScale2)

 public:
  // None: nothing is scaled. Scripts and the component share the one curve.
  std::shared_ptr<engine::AnimationCurve> _curve;

  // With a curve and a zoom-level manager: applies the scale now.
  void UpdateLod() override;
};

}  // namespace orvessa
