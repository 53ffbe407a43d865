/*
 * Works out what one object asks for along an axis by layering sources: a layout group or the
 * graphics give the base, layout elements override it, and a last step reconciles preferred with
 * minimum. The single-value getters each run that whole calculation and keep one field, so a
 * caller that needs several values does less work with GetLayoutSizes. Nothing is cached, so each
 * call reflects the components as they are now.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/EnumCheck.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace engine::ui {

namespace {

// Text and Image are asked through their own types first, and other graphics through
// ILayoutElement. A graphic that is none of these gives 0, which cannot raise the running maximum
// in GetLayoutSizes.
float GraphicPreferred(const Graphic& graphic, RectTransform::Axis axis) {
  const bool horizontal = axis == RectTransform::Axis::Horizontal;
  if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    return horizontal ? text->GetPreferredWidth() : text->GetPreferredHeight();
  }
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    return horizontal ? image->GetPreferredWidth() : image->GetPreferredHeight();
  }
  if (const auto* element = dynamic_cast<const ILayoutElement*>(&graphic)) {
    return horizontal ? element->preferredWidth() : element->preferredHeight();
  }
  return 0.0f;
}

}  // namespace

LayoutSizes LayoutUtility::GetLayoutSizes(const RectTransform& rect, RectTransform::Axis axis) {
  LayoutSizes sizes;
  if (!IsKnownValue(axis, RectTransform::Axis::Vertical, "LayoutUtility", "axis", rect.GetName())) {
    return sizes;
  }
  const SceneObject* object = rect.GetSceneObject();
  if (!object) return sizes;
  const LayoutGroup* group = nullptr;
  for (const LayoutGroup* candidate : object->GetComponents<LayoutGroup>()) {
    if (candidate->IsEnabled()) {
      group = candidate;
      break;
    }
  }
  if (group) {
    sizes = group->CalculateSizes(axis);
  } else {
    // Graphics count only when no group is enabled; with a group, even a wide image on the same
    // object adds nothing.
    for (const Graphic* graphic : object->GetComponents<Graphic>()) {
      if (graphic->IsEnabled()) {
        sizes.preferred = std::max(sizes.preferred, GraphicPreferred(*graphic, axis));
      }
    }
  }
  const bool horizontal = axis == RectTransform::Axis::Horizontal;
  for (const LayoutElement* element : object->GetComponents<LayoutElement>()) {
    if (!element->IsEnabled() || element->GetIgnoreLayout()) continue;
    const float min = horizontal ? element->GetMinWidth() : element->GetMinHeight();
    const float preferred =
        horizontal ? element->GetPreferredWidth() : element->GetPreferredHeight();
    const float flexible = horizontal ? element->GetFlexibleWidth() : element->GetFlexibleHeight();
    // A negative value means "not set" and keeps what is there, while 0 does override. Later
    // elements win: preferred widths of 80, then 50, then -1 leave 50.
    if (min >= 0.0f) sizes.min = min;
    if (preferred >= 0.0f) sizes.preferred = preferred;
    if (flexible >= 0.0f) sizes.flexible = flexible;
  }
  // This has to follow the overrides, since an element may raise the minimum alone: minimum 120
  // with preferred 80 gives preferred 120.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, RectTransform::Axis axis) {
  return GetLayoutSizes(rect, axis).min;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis) {
  return GetLayoutSizes(rect, axis).preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis) {
  return GetLayoutSizes(rect, axis).flexible;
}

// One enabled element that ignores layout is enough, whatever other elements on the object say.
bool LayoutUtility::IsIgnoringLayout(const RectTransform& rect) {
  const SceneObject* object = rect.GetSceneObject();
  if (!object) return false;
  for (const LayoutElement* element : object->GetComponents<LayoutElement>()) {
    if (element->IsEnabled() && element->GetIgnoreLayout()) return true;
  }
  return false;
}

}  // namespace engine::ui
