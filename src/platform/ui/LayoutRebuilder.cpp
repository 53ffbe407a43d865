/*
 * Makes two recursive passes over the tree, one per axis, each visiting a parent before its
 * children. A child's group or anchors therefore measure against a rectangle already settled along
 * that axis.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

namespace {

void RebuildAlong(RectTransform& rect, RectTransform::Axis axis) {
  SceneObject* object = rect.GetSceneObject();
  // An inactive object ends the walk for its whole subtree, so sizes below it stay as they were.
  if (!object || !object->ActiveInHierarchy()) return;
  for (ContentSizeFitter* fitter : object->GetComponents<ContentSizeFitter>()) {
    fitter->SetLayout(axis);
  }
  for (LayoutGroup* group : object->GetComponents<LayoutGroup>()) {
    if (group->IsEnabled()) {
      group->SetLayout(axis);
      break;
    }
  }
  const Transform* transform = object->GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    // A child without a RectTransform is skipped together with everything below it, even if deeper
    // objects have one.
    if (auto* child = transform->GetChild(i)->GetSceneObject()->GetComponent<RectTransform>()) {
      RebuildAlong(*child, axis);
    }
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect) {
    Debug::LogWarning("LayoutRebuilder: there is no rect transform to rebuild");
    return;
  }
  RebuildAlong(*rect, RectTransform::Axis::Horizontal);
  RebuildAlong(*rect, RectTransform::Axis::Vertical);
}

}  // namespace engine::ui
