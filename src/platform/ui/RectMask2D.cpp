/*
 * Answers the clip rectangle by looking up the rect transform on the same object at each call, so
 * it follows later changes of size or pivot.
 */
#include "platform/ui/RectMask2D.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

const TypeInfo& RectMask2D::StaticType() {
  static const TypeInfo type("RectMask2D", &Behaviour::StaticType(),
                             [] { return std::make_unique<RectMask2D>(); });
  return type;
}

RectTransform* RectMask2D::GetRectTransform() const {
  const SceneObject* object = GetSceneObject();
  return object ? object->GetComponent<RectTransform>() : nullptr;
}

Rect RectMask2D::GetClipRect() const {
  const RectTransform* rect = GetRectTransform();
  // The rectangle is in local space, so callers must transform it before comparing it with other
  // objects' coordinates.
  return rect ? rect->GetRect() : Rect();
}

}  // namespace engine::ui
