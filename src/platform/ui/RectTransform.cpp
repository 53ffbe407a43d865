#include "platform/ui/RectTransform.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

const TypeInfo& RectTransform::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("RectTransform", &Component::StaticType(),
                  [] { return std::make_unique<RectTransform>(); });
    info.AddField(
        MakeProperty("anchorMin", &RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin));
    info.AddField(
        MakeProperty("anchorMax", &RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax));
    info.AddField(
        MakeProperty("sizeDelta", &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta));
    return info;
  }();
  return type;
}

Vector2 RectTransform::GetRectSize() const {
  const Vector2 parent = ParentRectSize();
  return {sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * parent.x,
          sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * parent.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  sizeDelta_[i] = size - (anchorMax_[i] - anchorMin_[i]) * ParentRectSize()[i];
}

Vector2 RectTransform::ParentRectSize() const {
  const Transform* transform = GetTransform();
  const Transform* parent = transform ? transform->GetParent() : nullptr;
  const RectTransform* parentRect =
      parent ? parent->GetSceneObject()->GetComponent<RectTransform>() : nullptr;
  return parentRect ? parentRect->GetRectSize() : Vector2::Zero();
}

}  // namespace engine::ui
