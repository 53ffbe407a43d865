#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

// Sizes its own rect transform to the layout size of its object along each axis it fits:
// unconstrained (0) leaves the axis alone, min size (1) takes the minimum size, preferred size
// (2) the preferred size (see LayoutUtility). The size is set with the current anchors when
// the layout is rebuilt; an enabled fitter only.
// Scene fields: "horizontalFit", "verticalFit".
class ContentSizeFitter : public Behaviour {
  ENGINE_COMPONENT(ContentSizeFitter)

 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode GetHorizontalFit() const { return horizontalFit_; }
  // A mode outside the three is refused with a log line.
  void SetHorizontalFit(FitMode mode);
  FitMode GetVerticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode mode);

  // The fit mode along an axis (unconstrained for an axis that is neither).
  FitMode GetFitAlong(RectTransform::Axis axis) const;
  // The size the fitter gives along the axis now; the rectangle's own size when unconstrained.
  float GetFittedSize(RectTransform::Axis axis) const;
  // Sizes the rectangle along the axis, when enabled and fitting it.
  void SetLayout(RectTransform::Axis axis);

 private:
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine::ui
