/*
 * Applies a minimum or preferred layout size to the object's own rect transform, one axis at a
 * time. SetLayout picks the axis's mode through GetFitAlong, gets the number from GetFittedSize
 * and writes it with the current anchors. Both setters, which the scene fields also use, check the
 * mode first, so the stored modes stay within the enumeration.
 */
#include "platform/ui/ContentSizeFitter.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/EnumCheck.h"
#include "platform/ui/LayoutUtility.h"

namespace engine::ui {

const TypeInfo& ContentSizeFitter::StaticType() {
  static const TypeInfo type = [] {
    using F = ContentSizeFitter;
    TypeInfo info("ContentSizeFitter", &Behaviour::StaticType(),
                  [] { return std::make_unique<ContentSizeFitter>(); });
    info.AddField(MakeProperty("horizontalFit", &F::GetHorizontalFit, &F::SetHorizontalFit))
        .AddField(MakeProperty("verticalFit", &F::GetVerticalFit, &F::SetVerticalFit));
    return info;
  }();
  return type;
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  // PreferredSize is the last known value, so 0 to 2 pass; a 3 is logged and the earlier mode
  // stays.
  if (IsKnownValue(mode, FitMode::PreferredSize, "ContentSizeFitter", "fit mode", GetName())) {
    horizontalFit_ = mode;
  }
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (IsKnownValue(mode, FitMode::PreferredSize, "ContentSizeFitter", "fit mode", GetName())) {
    verticalFit_ = mode;
  }
}

ContentSizeFitter::FitMode ContentSizeFitter::GetFitAlong(RectTransform::Axis axis) const {
  switch (axis) {
    case RectTransform::Axis::Horizontal:
      return horizontalFit_;
    case RectTransform::Axis::Vertical:
      return verticalFit_;
  }
  // Reached only when the axis holds a number outside the enumeration; SetLayout then leaves the
  // rectangle alone.
  return FitMode::Unconstrained;
}

float ContentSizeFitter::GetFittedSize(RectTransform::Axis axis) const {
  const SceneObject* object = GetSceneObject();
  const auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
  // Without an object or a rect transform there is nothing to measure, so the size is 0.
  if (!rect) return 0.0f;
  switch (GetFitAlong(axis)) {
    case FitMode::MinSize:
      return LayoutUtility::GetMinSize(*rect, axis);
    case FitMode::PreferredSize:
      return LayoutUtility::GetPreferredSize(*rect, axis);
    case FitMode::Unconstrained:
      break;
  }
  const Vector2 size = rect->GetRectSize();
  return axis == RectTransform::Axis::Vertical ? size.y : size.x;
}

void ContentSizeFitter::SetLayout(RectTransform::Axis axis) {
  // Returning here for an unconstrained axis keeps its size from being written back through the
  // anchors.
  if (!IsEnabled() || GetFitAlong(axis) == FitMode::Unconstrained) return;
  SceneObject* object = GetSceneObject();
  auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
  if (rect) rect->SetSizeWithCurrentAnchors(axis, GetFittedSize(axis));
}

}  // namespace engine::ui
